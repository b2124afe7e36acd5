/*
 * Cuts the cell under a hidden tile out of the board: Start launches a routine that waits for the
 * end of the frame, works out the cell from the tile's local position and hides its controller.
 */
#include "puzzle/board/tile.h"

#include "engine/routines/awaits.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_manager.h"

namespace InGame {
namespace {

engine::Routine CutOutAtEndOfFrame(engine::Ref<Tile> self) {
    co_await engine::WaitEndOfFrame();
    const Tile* tile = self.Get();
    TileManager* tiles = TileManager::Instance();
    // The tile or the manager may be gone after the wait, so both are looked up only now.
    if (tile == nullptr || tiles == nullptr) {
        co_return;
    }
    const engine::Vector3 local = tile->transform().localPosition();
    const IntVector2 cell = PuzzleUtils::ConvertLocalPositionToIntVector2({local.x, local.y});
    if (TileController* controller = tiles->GetTile(cell)) {
        controller->Init(cell);
    }
}

}  // namespace

void Tile::Start() {
    if (visible == TileVisible::Hide) {
        StartRoutine(CutOutAtEndOfFrame(this));
    }
}

}  // namespace InGame
