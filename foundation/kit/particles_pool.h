#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"

namespace Zeth {

// A queue of idle copies of a particle-effect template, for effects played often.
class ParticlesPool final : public engine::Component {
  public:
    // --- Copies; pointers are valid until the end of the current call
    // An idle copy, made first when none is idle; null (logged) when the template gives no particle
    // system.
    [[nodiscard]] engine::ParticleSystem* GetFromPool();
    // The same, parented to `parent`; with `resetTransform`, at local position 0 and local scale 1.
    [[nodiscard]] engine::ParticleSystem* GetFromPool(engine::Transform& parent, bool resetTransform);
    // Stops it, puts it back under the holder at local position 0 and queues it as idle.
    void ReturnToPool(engine::ParticleSystem& particle);
    // Plays a copy under `target` at that local position and scale and returns its duration, after
    // which (game time) it comes back to the pool. -1 when no copy could be made.
    float PlayParticleOnce(engine::Transform& target, engine::Vector3 localPosition,
                           engine::Vector3 localScale);
    // The copy's renderer when renderers are used, else null.
    [[nodiscard]] engine::ParticleSystemRenderer* GetParticleRenderer(
        const engine::ParticleSystem& particle) const;

    // --- Scene data, set before it wakes
    void SetParticleSystemPrefab(std::string templateName) {
        particleSystemPrefab_ = std::move(templateName);
    }
    void SetInititalCount(int count) { inititalCount_ = count; }
    void SetItemsHolder(engine::GameObject* holder) { itemsHolder_ = holder; }
    void SetUseParticleRenderer(bool value) { useParticleRenderer_ = value; }
    [[nodiscard]] size_t IdleCount() const { return particlesQueue_.size(); }

  private:
    void Awake() override;
    [[nodiscard]] engine::ParticleSystem* MakeCopy();
    [[nodiscard]] engine::Transform& Holder();

    int inititalCount_ = 3;                        // copies made when it wakes
    std::string particleSystemPrefab_;             // template name of the effect
    engine::Ref<engine::GameObject> itemsHolder_;  // parent of idle copies; empty: its own object
    bool useParticleRenderer_ = false;
    std::deque<engine::Ref<engine::ParticleSystem>> particlesQueue_;  // idle copies
};

}  // namespace Zeth
