#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/particle_system.h"

namespace MetaWorld::MergeSystem {

// One particle effect of merges and destroyed items; it tells its owner when it has played out.
class MergeVFXItem final : public engine::Component {
  public:
    // Moves the effect to (x, y, 0), starts its particles and calls the callback after their
    // duration (game time).
    void Play(engine::Vector2 position);
    void SetCallback(std::function<void(MergeVFXItem&)> callback) { callback_ = std::move(callback); }
    void SetParticleSystem(engine::ParticleSystem* particles) { particleSystem_ = particles; }
    [[nodiscard]] engine::ParticleSystem* particleSystem() const { return particleSystem_.Get(); }

  private:
    void Awake() override;

    engine::Ref<engine::ParticleSystem> particleSystem_;  // the one on the same object when not set
    std::function<void(MergeVFXItem&)> callback_;         // run once the effect has played out
};

}  // namespace MetaWorld::MergeSystem
