#include "app/interface_steps.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/script_runner.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/platform/date_text.h"
#include "engine/services/local_notifications.h"
#include "engine/services/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "foundation/audio/stream_group.h"
#include "foundation/audio/stream_group_management.h"

namespace app {
namespace {

struct ButtonLine {
    int x = 0;
    int y = 0;
    std::string name;
    std::string label;
};

// Every canvas above the button is shown, and the topmost one draws on the screen.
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
        root->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera();
    return root->renderMode() != engine::Canvas::RenderMode::WorldSpace || camera != nullptr;
}

// A tap at the screen point reaches the button: the topmost element there is it or a part of it.
bool TakesATapAt(const engine::Button& button, engine::Vector2 screen) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(screen);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    return top != nullptr && top->transform().IsChildOf(button.transform());
}

bool PrintButtons(std::ostream& out, std::string&) {
    std::vector<ButtonLine> lines;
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
        if (!TakesATapAt(*button, screen)) {
            continue;  // under a panel, or off the screen
        }
        const auto* text = button->gameObject().GetComponentInChildren<engine::Text>();
        lines.push_back({static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)),
                         button->gameObject().name(), text != nullptr ? text->text() : std::string()});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const ButtonLine& a, const ButtonLine& b) {
        return std::tuple(-a.y, a.x) < std::tuple(-b.y, b.x);
    });
    for (const ButtonLine& line : lines) {
        out << "button " << line.name << ' ' << line.x << ' ' << line.y << ' ' << line.label << '\n';
    }
    return true;
}

bool PrintSounds(std::ostream& out, std::string&) {
    for (const Audio::StreamGroup group : Audio::kAllStreamGroups) {
        for (const engine::AudioSource* source :
             Audio::StreamGroupManagement::GetStreamContainer(group, false)) {
            if (source == nullptr || source->clip() == nullptr) {
                continue;
            }
            std::ostringstream volume;
            volume << std::fixed << std::setprecision(2) << source->volume();
            out << "sound " << Audio::StreamGroupName(group) << ' ' << source->clip()->name() << ' '
                << (source->isPlaying() ? "playing" : "stopped") << ' ' << volume.str()
                << (source->loop() ? " loop" : "") << (source->mute() ? " muted" : "") << '\n';
        }
    }
    return true;
}

bool PrintNotifications(std::ostream& out, std::string& error) {
    const auto* desktop = dynamic_cast<const engine::DesktopLocalNotifications*>(
        &engine::PlatformServices::Current().notifications());
    if (desktop == nullptr) {
        error = "the notifications are not the desktop's, which keeps what it is sent";
        return false;
    }
    for (const engine::DesktopLocalNotifications::Sent& sent : desktop->pending()) {
        out << "notification " << sent.notification.number << ' '
            << engine::DateText::Format(sent.notification.fireTime) << ' ' << sent.notification.title << '\n';
    }
    return true;
}

}  // namespace

void AddInterfaceSteps(ScriptRunner& runner) {
    runner.SetStep("tap-screen", [&runner](ScriptRunner::Args args, std::string& error) {
        float p[2];
        if (!ScriptRunner::ParseNumbers(args, p, "tap-screen X Y", error)) {
            return false;
        }
        runner.gestures().Tap({p[0], p[1]});
        return true;
    });
    runner.SetPrintTopic("buttons", PrintButtons);
    runner.SetPrintTopic("sounds", PrintSounds);
    runner.SetPrintTopic("notifications", PrintNotifications);
}

}  // namespace app
