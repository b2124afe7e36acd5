/*
 * Collects a node's neighbours by adding each offset to its own place and looking the sum up in
 * the grid manager.
 */
#include "farm_actors/pathfinding/iso_node.h"

#include "farm_actors/pathfinding/grid_manager.h"

namespace Pathfinding::Scripts::Tiles {

void IsoNode::CacheNeighbors() {
    // Cleared first, so building the grid again does not list neighbours twice.
    neighbors_.clear();
    const Grid::GridManager* grid = Grid::GridManager::Instance();
    if (grid == nullptr || Coords() == nullptr) {
        return;
    }
    const engine::Vector2 pos = Coords()->Pos();
    for (const engine::Vector2 offset : Dirs) {
        if (NodeBase* node = grid->GetTileAtPosition(pos + offset)) {
            neighbors_.emplace_back(node);
        }
    }
}

}  // namespace Pathfinding::Scripts::Tiles
