/*
 * Each Update checks the key and, on a press, flips the target's active state through the public
 * Toggle.
 */
#include "scenes/bindings/key_toggle.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"

namespace scenes {

void KeyToggle::SetTarget(engine::GameObject* target, std::string what) {
    target_ = target;
    what_ = std::move(what);
}

void KeyToggle::Toggle() {
    engine::GameObject* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const bool show = !target->activeSelf();
    target->SetActive(show);
    // what_ has to carry the verb: "The debug menu is" gives "The debug menu is hidden".
    engine::Log::Info(what_ + (show ? " shown" : " hidden"));
}

void KeyToggle::Update() {
    if (key_ != engine::KeyCode::None && engine::Input::GetKeyDown(key_)) {
        Toggle();
    }
}

}  // namespace scenes
