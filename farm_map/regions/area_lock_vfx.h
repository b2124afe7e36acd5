#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/particle_system.h"

namespace MetaWorld {

// One particle effect played where an opened lock group releases its item; it tells its pool when
// it has played out.
class AreaLockVFX final : public engine::Component {
  public:
    // Moves the effect to (x, y, 0), plays its particles and calls the callback after their main
    // duration (game time).
    void Play(engine::Vector2 position);
    void SetCallback(std::function<void(AreaLockVFX&)> callback) { _callback = std::move(callback); }
    void SetParticleSystem(engine::ParticleSystem* particles) { particleSystem = particles; }

  private:
    void Awake() override;
    void OnCallback();

    engine::Ref<engine::ParticleSystem> particleSystem;  // the one on the same object when not set
    std::function<void(AreaLockVFX&)> _callback;         // run once the effect has played out
};

}  // namespace MetaWorld
