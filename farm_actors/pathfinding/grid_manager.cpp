/*
 * Builds the place-to-node map at the start and answers lookups in it, which the nodes themselves
 * use to find their neighbours.
 */
#include "farm_actors/pathfinding/grid_manager.h"

namespace Pathfinding::Scripts::Grid {

void GridManager::Awake() {
    *instance_ = this;
}

void GridManager::OnDestroy() {
    // A newer manager may have taken the slot already; only the current holder clears it.
    if (instance_->Get() == this) {
        *instance_ = nullptr;
    }
}

void GridManager::Start() {
    Build();
}

void GridManager::Build() {
    *instance_ = this;  // the nodes ask the instance for their neighbours, also before the wake-up
    const GridCreator* grid = _grid.Get();
    if (grid == nullptr) {
        grid = GetComponent<GridCreator>();
    }
    tiles_ = grid != nullptr ? grid->GenerateGrid() : GridCreator::Tiles{};
    // A second pass, because a node finds only neighbours already in tiles_.
    for (const auto& [position, ref] : tiles_) {
        if (::Scripts::Tiles::NodeBase* node = ref.Get()) {
            node->CacheNeighbors();
        }
    }
}

::Scripts::Tiles::NodeBase* GridManager::GetTileAtPosition(engine::Vector2 pos) const {
    // Exact float comparison works because places are whole or half numbers.
    const auto found = tiles_.find(pos);
    return found == tiles_.end() ? nullptr : found->second.Get();
}

}  // namespace Pathfinding::Scripts::Grid
