#pragma once

#include <array>

#include "engine/math/vector2.h"
#include "farm_actors/pathfinding/node_base.h"

namespace Pathfinding::Scripts::Tiles {

// The path node of one map cell on the isometric grid. Its eight neighbours lie at these offsets,
// in this order: in grid terms (row+1, col), (row, col+1), (row, col-1), (row-1, col),
// (row-1, col+1), (row+1, col-1), (row-1, col-1), (row+1, col+1).
class IsoNode final : public ::Scripts::Tiles::NodeBase {
  public:
    static constexpr std::array<engine::Vector2, 8> Dirs{{
        {1.0f, 0.5f},
        {-1.0f, 0.5f},
        {1.0f, -0.5f},
        {-1.0f, -0.5f},
        {-2.0f, 0.0f},
        {2.0f, 0.0f},
        {0.0f, -1.0f},
        {0.0f, 1.0f},
    }};

    // The nodes the grid manager has at each offset, leaving out the offsets with none.
    void CacheNeighbors() override;
};

}  // namespace Pathfinding::Scripts::Tiles
