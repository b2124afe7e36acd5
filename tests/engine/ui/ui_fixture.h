#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/testing/world_test.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

// A phone screen of 1080 x 1920 with an event system, and helpers that build interface elements
// placed in screen pixels and touch them.
class UiTest : public WorldTest {
  protected:
    UiTest() {
        Screen::SetResolution(1080, 1920);
        eventSystem_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // An overlay canvas covering the screen, one canvas unit to the pixel, taking pointer input.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr) {
        auto* object = GameObject::Create(name, parent);
        auto* canvas = object->AddComponent<Canvas>();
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

    // A finger down and up again, a frame each.
    void Tap(Vector2 at, int finger = 0) {
        input().TouchDown(finger, at);
        Step();
        input().TouchUp(finger, at);
        Step();
    }

    // A finger down at `from`, moved in `steps` frames to `to`, and lifted there.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int finger = 0) {
        input().TouchDown(finger, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            input().TouchMove(finger,
                              from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        input().TouchUp(finger, to);
        Step();
    }

    EventSystem* eventSystem_ = nullptr;
};

}  // namespace engine::test
