#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/pieces/base_object.h"

namespace InGame {

// One cell of an airplane's landing field: free and passable until the airplane lands, held for
// the rest of the level after, and watered (its colour) half a second after the landing.
class HelicopterLandingController final : public BaseObject {
  public:
    void Init() override { UseTile(*this, StateTile::Free, false); }
    [[nodiscard]] bool HoldsItsCell() const override { return true; }
    // The field takes its watered colour over 1 s.
    void Show();
    // Show, that many seconds of real time later (the plane is gone by then).
    void ShowAfter(float seconds);
    void BlockTile() { UseTile(*this, StateTile::Used, false); }

    [[nodiscard]] bool IsWatered() const { return watered_; }

    engine::Ref<engine::SpriteRenderer> field;      // the field's picture
    engine::Ref<engine::ParticleSystem> particles;  // played as the field takes its colour; may be none
    engine::Color clr{0.35f, 0.75f, 0.95f, 1.0f};   // the watered colour

  private:
    bool watered_ = false;
};

}  // namespace InGame
