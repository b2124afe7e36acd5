#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/testing/world_test.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

// The harness's phone screen of 1080 x 1920 with an event system, and helpers that build interface elements
// placed in screen pixels.
class UiTest : public WorldTest {
  protected:
    UiTest() { eventSystem_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // An overlay canvas covering the screen, one canvas unit to the pixel, taking pointer input;
    // under a parent canvas, one stretched over it.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr) {
        auto* object = GameObject::Create(name, parent);
        auto* canvas = object->AddComponent<Canvas>();
        if (parent != nullptr) {
            auto& rt = RectTransform::Require(*object);
            rt.SetAnchors(Vector2::zero(), Vector2::one());
            rt.SetSizeDelta(Vector2::zero());
            rt.SetAnchoredPosition(Vector2::zero());
        }
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // An element of that size whose centre is at `center`, measured from its parent's lower-left
    // corner (screen pixels on a root canvas).
    static RectTransform* MakeRect(const std::string& name, GameObject& parent, Vector2 center,
                                   Vector2 size) {
        auto* rt = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return rt;
    }

    static Image* MakeImage(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
        return MakeRect(name, parent, center, size)->gameObject().AddComponent<Image>();
    }

    static Button* MakeButton(const std::string& name, GameObject& parent, Vector2 center,
                              Vector2 size = {200.0f, 100.0f}) {
        return MakeImage(name, parent, center, size)->gameObject().AddComponent<Button>();
    }

    // A drag of a few frames, for the tests that only need the pointer to have moved.
    static constexpr double kShortDrag = 5.0 / 60.0;  // s: five frames

    EventSystem* eventSystem_ = nullptr;
};

}  // namespace engine::test
