#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "farm_actors/pathfinding/node_base.h"

namespace Pathfinding::Scripts {

// The A* search over the path nodes, from a start node to a target node.
//
// Each round takes the open node of lowest F = G + H; among equal F the one of lower H; among those
// the one opened first. Costs and estimates are the nodes' GetDistance. Only walkable nodes are
// entered (the start node itself is never tested), and a closed node is never opened again.
//
// The search leaves G, H and the connection in every node it reaches; searches must not interleave.
class Pathfinding {
  public:
    static constexpr int MaxPathLength = 100;  // nodes after the start

    static constexpr engine::Color PathColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color OpenColor{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr engine::Color ClosedColor{0.0f, 1.0f, 0.0f, 1.0f};

    // The nodes from the target back to the first step after the start (the start left out); empty
    // when the start is the target. None when the target cannot be reached, or only by a path
    // longer than MaxPathLength nodes (logged). The pointers are valid until the end of the call.
    [[nodiscard]] static std::optional<std::vector<::Scripts::Tiles::NodeBase*>> FindPath(
        ::Scripts::Tiles::NodeBase& startNode, ::Scripts::Tiles::NodeBase& targetNode);
};

}  // namespace Pathfinding::Scripts
