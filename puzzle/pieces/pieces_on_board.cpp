/*
 * Takes a snapshot of the board: every BaseObject in the world is filtered, copied into a plain
 * value with its direction if it has one, and sorted, so that the list does not depend on the
 * order of the search.
 */
#include "puzzle/pieces/pieces_on_board.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "puzzle/pieces/arrow_switch_direction_controller.h"
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

std::vector<PieceOnBoard> PiecesOnBoard() {
    std::vector<PieceOnBoard> pieces;
    for (const BaseObject* piece : engine::FindObjectsOfType<BaseObject>()) {
        // Rails and landing fields are part of the board, not pieces on it.
        if (piece->IsDestroying() || piece->type == TCars::None) {
            continue;
        }
        Directions direction = Directions::None;
        if (const auto* transport = dynamic_cast<const TransportController*>(piece)) {
            direction = transport->direction;
        } else if (const auto* arrow = dynamic_cast<const ArrowSwitchDirectionController*>(piece)) {
            direction = arrow->direction;
        }
        pieces.push_back({piece->type, piece->indexCurrentTile, direction});
    }
    // Rows count upwards, so y is negated to put the top row first: (2, 5) has the key (-5, 2) and
    // comes before (0, 4) with (-4, 0).
    std::sort(pieces.begin(), pieces.end(), [](const PieceOnBoard& a, const PieceOnBoard& b) {
        return std::tuple(-a.cell.y, a.cell.x, ToString(a.type)) <
               std::tuple(-b.cell.y, b.cell.x, ToString(b.type));
    });
    return pieces;
}

}  // namespace InGame
