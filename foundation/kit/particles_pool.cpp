/*
 * Lends out copies of one particle effect and takes them back through a queue of idle ones. Awake
 * fills the queue, GetFromPool takes from the front, ReturnToPool adds at the back, and MakeCopy
 * supplies a new copy when the queue has run out. PlayParticleOnce makes the whole round itself,
 * with a delayed return. Copies on loan are not tracked, so whoever calls GetFromPool must hand
 * the copy back for it to be reused.
 */
#include "foundation/kit/particles_pool.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace Zeth {

void ParticlesPool::Awake() {
    for (int i = 0; i < inititalCount_; ++i) {
        engine::ParticleSystem* copy = MakeCopy();
        if (copy == nullptr) {
            // The remaining copies would come from the same template, so going on would only
            // repeat the logged error.
            return;
        }
        particlesQueue_.emplace_back(copy);
    }
}

engine::ParticleSystem* ParticlesPool::GetFromPool() {
    // Idle copies may have been destroyed while they waited. With two dead entries ahead of a live
    // one, all three are popped and the third is returned.
    while (!particlesQueue_.empty()) {
        engine::ParticleSystem* idle = particlesQueue_.front().Get();
        particlesQueue_.pop_front();
        if (idle != nullptr) {
            return idle;
        }
    }
    return MakeCopy();
}

engine::ParticleSystem* ParticlesPool::GetFromPool(engine::Transform& parent, bool resetTransform) {
    engine::ParticleSystem* particle = GetFromPool();
    if (particle == nullptr) {
        return nullptr;
    }
    (void)particle->transform().SetParent(&parent, true);
    if (resetTransform) {
        particle->transform().SetLocalPosition(engine::Vector3::zero());
        particle->transform().SetLocalScale(engine::Vector3::one());
    }
    return particle;
}

// Nothing checks whether the copy is already queued, so return it once per loan; a second return
// would let two users receive the same copy.
void ParticlesPool::ReturnToPool(engine::ParticleSystem& particle) {
    particle.Stop();
    (void)particle.transform().SetParent(&Holder(), true);
    particle.transform().SetLocalPosition(engine::Vector3::zero());
    particlesQueue_.emplace_back(&particle);
}

float ParticlesPool::PlayParticleOnce(engine::Transform& target, engine::Vector3 localPosition,
                                      engine::Vector3 localScale) {
    // No reset is asked for, because position and scale are set just below, before Play starts the
    // effect.
    engine::ParticleSystem* particle = GetFromPool(target, false);
    if (particle == nullptr) {
        return -1.0f;
    }
    particle->transform().SetLocalPosition(localPosition);
    particle->transform().SetLocalScale(localScale);
    particle->Play();
    const float duration = particle->duration();
    // The copy may go with its target before then: it is only taken back while it lives.
    const engine::Ref<engine::ParticleSystem> played = particle;
    Invoke(
        [this, played] {
            if (engine::ParticleSystem* back = played.Get()) {
                ReturnToPool(*back);
            }
        },
        duration);
    return duration;
}

engine::ParticleSystemRenderer* ParticlesPool::GetParticleRenderer(
    const engine::ParticleSystem& particle) const {
    return useParticleRenderer_ ? particle.GetComponent<engine::ParticleSystemRenderer>() : nullptr;
}

engine::ParticleSystem* ParticlesPool::MakeCopy() {
    const engine::Ref<engine::GameObject> made =
        engine::Resources::Instantiate(particleSystemPrefab_, &Holder().gameObject());
    engine::ParticleSystem* particle = made ? made->GetComponent<engine::ParticleSystem>() : nullptr;
    if (particle == nullptr) {
        engine::Log::Error("Particle template '" + particleSystemPrefab_ +
                           "' is missing or has no ParticleSystem");
        if (made) {
            // An object without a particle system is of no use to the pool and would otherwise
            // pile up under the holder with each failed attempt.
            engine::Destroy(made.Get());
        }
        return nullptr;
    }
    return particle;
}

engine::Transform& ParticlesPool::Holder() {
    // Looked up on each call, so if the holder is destroyed later, copies go under the component's
    // own object.
    engine::GameObject* holder = itemsHolder_.Get();
    return holder != nullptr ? holder->transform() : transform();
}

}  // namespace Zeth
