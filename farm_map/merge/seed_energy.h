#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"

namespace MetaWorld::SeedSystem {

// The seed energy on its way: it flies to the next lock the region registry chooses, pays that lock
// what it still needs out of the points it carries, and flies on to the next while points remain.
// It goes (and its object with it) once its points are spent or no lock is left to pay. The flight
// advances in fixed steps.
class SeedEnergy final : public engine::Component {
  public:
    // Starts (or starts again) a flight carrying `energy` points, with its own flight clip.
    void Fly(int energy);
    // Shown: counted as flying. Hidden: no longer counted, the last flight's clip stopped, and the
    // energy destroyed.
    void SetVisibility(bool visible);

    [[nodiscard]] int Power() const { return _power; }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;                            // the visible energy
    engine::AnimationCurve flyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // progress of a flight
    float flySpeed = 1.0f;  // flights per second of fixed time

  private:
    void OnDestroy() override;
    [[nodiscard]] engine::Routine Flight();
    void PlayClip();

    int _power = 1;          // points still carried
    std::string _soundClip;  // the flight clip playing; empty for none
    bool counted_ = false;   // counted in SeedCore
    bool hidden_ = false;    // hidden and on its way out
    engine::RoutineHandle flight_;
};

}  // namespace MetaWorld::SeedSystem
