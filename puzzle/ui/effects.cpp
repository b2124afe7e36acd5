/*
 * Switches the booster previews as UIInfoNextCar's effect event asks. Check sends the event's flag
 * to OnEffects or OffEffects, and OnEffects turns all three off first, so a new glow replaces the
 * old one.
 */
#include "puzzle/ui/effects.h"

#include "engine/core/game_object.h"
#include "puzzle/ui/ui_info_next_car.h"

namespace InGame {

void Effects::OnEnable() {
    onSpawnEffect_ = UIInfoNextCar::OnSpawnEffect().Subscribe([this](TCars car, bool on) { Check(car, on); });
}

void Effects::OnDisable() {
    onSpawnEffect_.Reset();
}

void Effects::Check(TCars car, bool on) {
    if (on) {
        OnEffects(car);
    } else {
        OffEffects();
    }
}

void Effects::OnEffects(TCars car) {
    OffEffects();
    engine::ParticleSystem* preview = nullptr;
    switch (car) {
        case TCars::TowTruck:
            preview = TrowTruckPreview.Get();
            break;
        case TCars::MonsterTruck:
            preview = MonsterTruckPreview.Get();
            break;
        case TCars::Combine:
            preview = CombinePreview.Get();
            break;
        // Pieces without a preview leave everything off, since OffEffects has already run.
        default:
            break;
    }
    if (preview != nullptr) {
        // OffEffects left the object inactive, so it is activated again before playing.
        preview->gameObject().SetActive(true);
        preview->Play();
    }
}

void Effects::OffEffects() {
    for (engine::ParticleSystem* preview :
         {TrowTruckPreview.Get(), MonsterTruckPreview.Get(), CombinePreview.Get()}) {
        if (preview != nullptr) {
            // Clearing as well as stopping keeps old particles from showing when the preview is
            // next activated.
            preview->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            preview->gameObject().SetActive(false);
        }
    }
}

}  // namespace InGame
