#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/render/particle_system.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

// The glow that marks a booster piece waiting to fly: on while it is loaded, off once it is fired.
class Effects final : public engine::Component {
  public:
    void Check(TCars car, bool on);
    void OnEffects(TCars car);
    void OffEffects();

    engine::Ref<engine::ParticleSystem> TrowTruckPreview;
    engine::Ref<engine::ParticleSystem> MonsterTruckPreview;
    engine::Ref<engine::ParticleSystem> CombinePreview;

  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onSpawnEffect_;
};

}  // namespace InGame
