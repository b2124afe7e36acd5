/*
 * Plays one particle effect and reports its end to the owner through a call delayed by the
 * particle system's duration.
 */
#include "farm_map/items/merge_vfx_item.h"

#include "engine/core/game_object.h"

namespace MetaWorld::MergeSystem {

void MergeVFXItem::Awake() {
    if (!particleSystem_) {
        particleSystem_ = GetComponent<engine::ParticleSystem>();
    }
}

void MergeVFXItem::Play(engine::Vector2 position) {
    transform().SetPosition({position.x, position.y, 0.0f});
    // Without a particle system the delay stays 0, so the callback is still scheduled.
    float duration = 0.0f;
    if (engine::ParticleSystem* particles = particleSystem_.Get()) {
        particles->Play();
        duration = particles->duration();
    }
    Invoke(
        [this] {
            if (callback_) {
                callback_(*this);
            }
        },
        duration, engine::TimeMode::Game);
}

}  // namespace MetaWorld::MergeSystem
