/*
 * Converts between grid cells and positions local to the piece parent, and answers shared
 * questions about cells and pieces. One conversion adds the offset from GetOffset and the other
 * subtracts it, so a cell survives the round trip if both use the same inner size. Overloads
 * without a size ask the running level, so their results change with it.
 */
#include "puzzle/board/puzzle_utils.h"

#include <cmath>

#include "engine/core/object.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {
namespace {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int32_t RoundHalfEven(float value) {
    // Floor keeps the rest within 0 to 1 for negative values too: -1.5 splits into -2 and 0.5.
    const double down = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - down;
    const auto low = static_cast<std::int32_t>(down);
    if (rest > 0.5) {
        return low + 1;
    }
    if (rest < 0.5) {
        return low;
    }
    // An exact half: -0.5 has low -1, which is odd, so it becomes 0.
    return (low % 2 == 0) ? low : low + 1;
}

Size RunningLevelSize() {
    if (const LevelController* level = LevelController::Instance()) {
        return {level->width, level->hight};
    }
    return {7, 7};
}

}  // namespace

engine::Vector2 PuzzleUtils::GetOffset(Size inner) {
    // CameraController::CenterOffset subtracts these values as well, so changing an entry moves
    // both the pieces and the camera.
    if (inner.width == 7) {
        return inner.hight == 6 ? engine::Vector2{3.5f, 3.5f} : engine::Vector2{3.5f, 4.5f};
    }
    if (inner.width == 6) {
        return inner.hight == 6 ? engine::Vector2{2.5f, 4.5f} : engine::Vector2{3.5f, 4.5f};
    }
    if (inner.width == 5) {
        return inner.hight == 5 ? engine::Vector2{2.5f, 3.5f} : engine::Vector2{3.5f, 4.5f};
    }
    return {3.5f, 4.5f};
}

engine::Vector2 PuzzleUtils::GetOffset() {
    return GetOffset(RunningLevelSize());
}

IntVector2 PuzzleUtils::ConvertLocalPositionToIntVector2(engine::Vector2 local, Size inner) {
    const engine::Vector2 offset = GetOffset(inner);
    // With offset (3.5, 4.5), local (0.2, -1.4) becomes (3.7, 3.1) and so cell (4, 3). Nothing is
    // clamped: a point off the board gives a cell outside the grid, possibly a negative one.
    return {RoundHalfEven(local.x + offset.x), RoundHalfEven(local.y + offset.y)};
}

IntVector2 PuzzleUtils::ConvertLocalPositionToIntVector2(engine::Vector2 local) {
    return ConvertLocalPositionToIntVector2(local, RunningLevelSize());
}

engine::Vector3 PuzzleUtils::ConvertIntVector2ToLocalPosition(IntVector2 cell, Size inner) {
    const engine::Vector2 offset = GetOffset(inner);
    return {static_cast<float>(cell.x) - offset.x, static_cast<float>(cell.y) - offset.y, 0.0f};
}

engine::Vector3 PuzzleUtils::ConvertIntVector2ToLocalPosition(IntVector2 cell) {
    return ConvertIntVector2ToLocalPosition(cell, RunningLevelSize());
}

bool PuzzleUtils::IsBlock(const TileController& tile) {
    return tile.GetBlocker() != nullptr || tile.GetSignBlockade() != nullptr;
}

bool PuzzleUtils::IsFree(const TileController& tile) {
    return tile.State == StateTile::Free;
}

bool PuzzleUtils::CanChangeState(const BaseObject& piece) {
    // The piece is asked first because landing fields and rails have no type for the second test
    // to recognise.
    return piece.HoldsItsCell() || CanChangeState(piece.type);
}

int PuzzleUtils::InstanceId(const engine::Object& object) {
    return static_cast<int>(object.objectId().generation);
}

}  // namespace InGame
