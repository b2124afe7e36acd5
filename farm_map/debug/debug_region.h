#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "farm_map/regions/world_area.h"

namespace MetaWorld {

// A debug button's regions: OpenIsland reveals each one still under clouds with all its locks paid,
// in list order.
class DebugRegion final : public engine::Component {
  public:
    void OpenIsland();

    // --- Scene data
    std::vector<engine::Ref<WorldArea>> regions;
};

}  // namespace MetaWorld
