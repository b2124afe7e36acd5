#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "farm_map/regions/region_ui.h"
#include "foundation/camera/i_clickable.h"

namespace MetaWorld {

// The button of a region's label on the map: a tap through the map camera tries to open the region.
class RegionLabelTap final : public engine::Component, public Zeth::IClickable {
  public:
    void SetLabel(RegionUI* label) { label_ = label; }

    void OnClick() override {}
    void OnReleaseClick() override;
    void OnDoubleClick() override { OnReleaseClick(); }
    void OnSwipe() override {}

  private:
    engine::Ref<RegionUI> label_;
};

}  // namespace MetaWorld
