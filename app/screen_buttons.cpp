#include "app/screen_buttons.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace app {
namespace {

// Every canvas above the button is shown; `camera` is the one its root canvas is seen through (none
// for the screen's overlay). A canvas in the world is seen through the main camera unless it names
// its own, as the event system sees it.
bool OnScreen(const engine::Button& button, engine::Camera*& camera) {
    const engine::Canvas* root = nullptr;
    for (const engine::Transform* t = &button.transform(); t != nullptr; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
            if (!canvas->enabled()) {
                return false;
            }
            root = canvas;
        }
    }
    if (root == nullptr) {
        return false;
    }
    camera =
        root->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay ? nullptr : root->eventCamera();
    return root->renderMode() != engine::Canvas::RenderMode::WorldSpace || camera != nullptr;
}

// A tap at the screen point reaches the button: the topmost element there is it or a part of it.
bool TakesATapAt(const engine::EventSystem& events, const engine::Button& button, engine::Vector2 screen) {
    const std::vector<engine::RaycastResult> hits = events.RaycastAll(screen);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    return top != nullptr && top->transform().IsChildOf(button.transform());
}

}  // namespace

std::vector<ScreenButtons::Reachable> ScreenButtons::Find() {
    std::vector<Reachable> found;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return found;
    }
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const auto* rect = button->GetComponent<engine::RectTransform>();
        engine::Camera* camera = nullptr;
        if (rect == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable() ||
            !OnScreen(*button, camera)) {
            continue;
        }
        engine::Vector3 centre;
        for (const engine::Vector3 corner : rect->GetWorldCorners()) {
            centre = centre + corner * 0.25f;
        }
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
        if (TakesATapAt(*events, *button, screen)) {
            found.push_back({button, screen});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Reachable& a, const Reachable& b) {
        return std::tuple(-a.screen.y, a.screen.x) < std::tuple(-b.screen.y, b.screen.x);
    });
    return found;
}

}  // namespace app
