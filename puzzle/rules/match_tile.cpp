/*
 * Tests matched cells against a cell by step distance; a tile that is gone counts as out of reach.
 */
#include "puzzle/rules/match_tile.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/board/tile_controller.h"

namespace InGame {

bool Touches(const std::vector<MatchTile>& tiles, IntVector2 cell, int reach) {
    // From (3, 4), reach 1 covers (3, 5) but not (4, 5).
    return std::any_of(tiles.begin(), tiles.end(), [cell, reach](const MatchTile& matched) {
        const TileController* tile = matched.tile.Get();
        return tile != nullptr &&
               std::abs(tile->Indexes.x - cell.x) + std::abs(tile->Indexes.y - cell.y) <= reach;
    });
}

}  // namespace InGame
