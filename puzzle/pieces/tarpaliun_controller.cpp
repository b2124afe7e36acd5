/*
 * Takes the tarpaulin off when a match touches it, after dropping tiles of its own type, so
 * tarpaulins do not uncover one another.
 */
#include "puzzle/pieces/tarpaliun_controller.h"

namespace InGame {

void TarpaliunController::CheckMatch(const std::vector<MatchTile>& matchTiles) {
    std::vector<MatchTile> others;
    for (const MatchTile& tile : matchTiles) {
        if (tile.name != type) {
            others.push_back(tile);
        }
    }
    if (Touches(others, indexCurrentTile, 1)) {
        Check();
    }
}

}  // namespace InGame
