/*
 * Plays one particle effect at a position and schedules its callback for when the particles'
 * duration has passed.
 */
#include "farm_map/regions/area_lock_vfx.h"

#include "engine/core/game_object.h"

namespace MetaWorld {

void AreaLockVFX::Awake() {
    if (!particleSystem) {
        particleSystem = GetComponent<engine::ParticleSystem>();
    }
}

void AreaLockVFX::Play(engine::Vector2 position) {
    transform().SetPosition({position.x, position.y, 0.0f});
    // Without a particle system the delay stays 0, and the callback still runs, so the pool gets
    // the effect back.
    float duration = 0.0f;
    if (engine::ParticleSystem* particles = particleSystem.Get()) {
        particles->Play();
        duration = particles->duration();
    }
    Invoke([this] { OnCallback(); }, duration, engine::TimeMode::Game);
}

void AreaLockVFX::OnCallback() {
    if (_callback) {
        _callback(*this);
    }
}

}  // namespace MetaWorld
