/*
 * Plays the particles on its own object and schedules that object's end; without a particle system
 * the delay stays 0, so an empty effect does not linger.
 */
#include "puzzle/pieces/effect_controller.h"

#include "engine/core/game_object.h"

namespace InGame {

void EffectController::Awake() {
    particleSystem_ = GetComponent<engine::ParticleSystem>();
}

void EffectController::Start() {
    float duration = 0.0f;
    if (engine::ParticleSystem* particles = particleSystem_.Get()) {
        particles->Play();
        duration = particles->duration();
    }
    Invoke([this] { engine::Destroy(&gameObject()); }, duration, engine::TimeMode::Real);
}

}  // namespace InGame
