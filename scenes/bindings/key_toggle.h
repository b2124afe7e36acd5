#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"

namespace engine {
class GameObject;
}

namespace scenes {

// Shows and hides an object of the scene at each press of its key (the testers' debug panel), and
// says so in the log. Put it on an object that stays active.
class KeyToggle final : public engine::Component {
  public:
    void SetKey(engine::KeyCode key) { key_ = key; }
    void SetTarget(engine::GameObject* target, std::string what);
    // Shows or hides the target now, as the key does.
    void Toggle();

  private:
    void Update() override;

    engine::KeyCode key_ = engine::KeyCode::None;  // scene data
    engine::Ref<engine::GameObject> target_;       // scene data
    std::string what_;                             // how the log names the target
};

}  // namespace scenes
