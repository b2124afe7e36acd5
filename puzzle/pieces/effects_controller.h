#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "puzzle/pieces/effecs.h"

namespace InGame {

// A car's effects. Its smoke is made once, when the component is created, under the car at its
// origin, and plays while the car drives; the bursts are made where the car is, left on their own,
// and go when they have played (EffectController).
class EffectsController final : public engine::Component {
  public:
    // Smoke: a new smoke under the car, kept; Action: the action burst; any other value: the merge
    // burst, at the car's world position. The new object, or null when its template is missing.
    engine::Ref<engine::GameObject> Spawn(Effecs effect);
    // Smoke only: plays or stops the kept smoke (stopping lets its puffs fade).
    void Play(Effecs effect);
    void Stop(Effecs effect);
    // The template for a value, by the rule of Spawn.
    [[nodiscard]] const std::string& SelectPrefab(Effecs effect) const;

    [[nodiscard]] bool IsSmoking() const;

    std::string smoke = "EffectSmoke";  // template names
    std::string merge = "EffectMerge";
    std::string action = "EffectAction";
    engine::Ref<engine::ParticleSystem> smokeParticleSystem;
    std::string prefab;

  private:
    void Awake() override;
};

}  // namespace InGame
