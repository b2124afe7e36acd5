/*
 * Finds cut-out cells by scanning a level's tile list and words a level error for messages.
 */
#include "puzzle/levels/level_data.h"

#include <algorithm>

namespace InGame {

// A tile marked Show, or no tile, leaves the cell in.
bool LevelData::IsCutOut(IntVector2 cell) const {
    return std::any_of(tiles.begin(), tiles.end(), [cell](const LevelTile& tile) {
        return tile.cell == cell && tile.visible == TileVisible::Hide;
    });
}

std::string Describe(const std::string& file, const LevelError& error) {
    return error.field.empty() ? file + ": " + error.message
                               : file + ": " + error.field + ": " + error.message;
}

}  // namespace InGame
