#pragma once

#include "engine/math/animation_curve.h"
#include "engine/routines/routine.h"
#include "farm_map/items/container_grid_item.h"

namespace MetaWorld {

// The reward chest of a won puzzle level on the farm: a container that falls in from one unit above
// its cell when it arrives, then shows up as any new item does.
class ChestController final : public ContainerGridItem {
  public:
    engine::AnimationCurve flyAnimationInCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);  // over ~1 s

  protected:
    void PlayTapAnimation() override { ContainerGridItem::PlayTapAnimation(); }
    void PlaySpawnAnimation() override { PlayTapAnimation(); }
    void PlayStartAnimation() override;

  private:
    // On fixed physics steps, as the fall is part of the item's placement.
    engine::Routine FlyIn();
};

}  // namespace MetaWorld
