#pragma once

#include "engine/core/per_world.h"
#include "engine/events/event.h"
#include "foundation/kit/aspect_ratio_scaler.h"

namespace Zeth {

// Widens scene objects with the screen's aspect: 16:9 gives 1.02, 20:9 gives 1.27. On a tablet it
// scales only above 1, by a little more.
class AutoAspectRatio final : public AspectRatioScaler {
  public:
    // After the objects have been scaled (not when the tablet rule stopped it).
    [[nodiscard]] static engine::EventView<> AspectRatioEnd() { return aspectRatioEnd().View(); }

    // defaultBorders + width / (defaultScreenWidth x height / 9).
    [[nodiscard]] float GetScaleMultiplier() const override;

  private:
    static engine::Event<>& aspectRatioEnd() {
        static engine::PerWorld<engine::Event<>> event("AspectRatioEnd");
        return *event;
    }
    [[nodiscard]] bool ScalesOnTablet() const override { return true; }
    void RaiseAspectRatioEnd() override { aspectRatioEnd().Raise(); }
};

}  // namespace Zeth
