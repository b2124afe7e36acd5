#include "farm_map/regions/region_label_tap.h"

namespace MetaWorld {

void RegionLabelTap::OnReleaseClick() {
    // A hidden label is no button.
    if (RegionUI* label = label_.Get(); label != nullptr && label->IsVisible()) {
        label->TryOpen();
    }
}

}  // namespace MetaWorld
