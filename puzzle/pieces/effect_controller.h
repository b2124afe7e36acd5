#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace InGame {

// A one-shot effect: it plays its particles when it starts and destroys its own object once their
// duration has passed, in real time (a burst outlives a pause of the game).
class EffectController final : public engine::Component {
  private:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::ParticleSystem> particleSystem_;
};

}  // namespace InGame
