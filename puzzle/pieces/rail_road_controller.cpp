/*
 * Marks a rail's cell free at the start, but leaves it alone when a piece has registered there
 * first, as that would overwrite the piece's claim.
 */
#include "puzzle/pieces/rail_road_controller.h"

#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"

namespace InGame {

void RailRoadController::Init() {
    const TileManager* tiles = TileManager::Instance();
    const TileController* tile = tiles != nullptr ? tiles->GetTile(indexCurrentTile) : nullptr;
    if (tile != nullptr && !tile->Pieces().empty()) {
        return;
    }
    UseTile(*this, StateTile::Free, false);
}

}  // namespace InGame
