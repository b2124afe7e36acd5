#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace MetaWorld {

// Plays the intro once: at the farm's start, when "intro_3d" was never stored, it creates the
// template "IntroContent". Any stored value means the intro was seen or skipped.
class IntroAdapter final : public engine::Component {
  public:
    [[nodiscard]] engine::GameObject* Intro() const;

  private:
    void Start() override;

    engine::Ref<engine::GameObject> intro_;
};

}  // namespace MetaWorld
