#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/board/t_cars.h"

namespace engine {
class Object;
}  // namespace engine

namespace InGame {

class BaseObject;
class TileController;

// Conversions between grid cells and positions local to a level's piece parent, and the tests of
// piece types that the board's rules share.
class PuzzleUtils {
  public:
    // --- Cells and positions
    // The shift between the grid and the piece parent for a level of that inner size, from the
    // board's table (7 x 6: (3.5, 3.5); 7 x other: (3.5, 4.5); 6 x 6: (2.5, 4.5); 5 x 5: (2.5, 3.5);
    // anything else (3.5, 4.5)).
    [[nodiscard]] static engine::Vector2 GetOffset(Size inner);
    // The same for the running level (7 x 7 when none runs).
    [[nodiscard]] static engine::Vector2 GetOffset();
    // (round(x + ox), round(y + oy)), halves to the even neighbour.
    [[nodiscard]] static IntVector2 ConvertLocalPositionToIntVector2(engine::Vector2 local, Size inner);
    [[nodiscard]] static IntVector2 ConvertLocalPositionToIntVector2(engine::Vector2 local);
    // (x - ox, y - oy), z 0.
    [[nodiscard]] static engine::Vector3 ConvertIntVector2ToLocalPosition(IntVector2 cell, Size inner);
    [[nodiscard]] static engine::Vector3 ConvertIntVector2ToLocalPosition(IntVector2 cell);
    [[nodiscard]] static bool EqualsIntVector2(IntVector2 a, IntVector2 b) { return a == b; }

    // --- Piece types
    // A cell whose top type is special never starts a match: None, Block, Tire, Airplane, Truck,
    // ArrowSwitchDirection, Trailer, BrokenCar, Grass, Smog and Barrier.
    [[nodiscard]] static bool IsSpecial(TCars type);
    // The five tractor colours.
    [[nodiscard]] static bool IsTractor(TCars type);
    // The vehicles a player shoots instead of a car: TowTruck, MonsterTruck, Combine, Four.
    [[nodiscard]] static bool IsBooster(TCars type);
    // Locks that sit on a car: Blockade, Tarpaliun, SleepCloud.
    [[nodiscard]] static bool IsLock(TCars type);
    // Decorations that lie on a cell and on its car: Snow (a bush) and Grass.
    [[nodiscard]] static bool IsDecor(TCars type);
    // The cell holds a sleep cloud, a tarpaulin or a road sign.
    [[nodiscard]] static bool IsBlock(const TileController& tile);
    [[nodiscard]] static bool IsFree(const TileController& tile);
    // Whether the piece sets its cell's state when it registers: every car but the Combine and the
    // Four, and blocks, smog, tyre fences, broken cars, landing fields, rails, grain trucks, their
    // wagons, barriers and road signs. Locks, decorations, turn arrows, the Combine and the Four only
    // join the cell's pieces.
    [[nodiscard]] static bool CanChangeState(const BaseObject& piece);
    // The same by type, for the pieces that have one (landing fields and rails have none).
    [[nodiscard]] static bool CanChangeState(TCars type);

    // --- Identity
    // The instance id by which matches and cells name a piece; never reused within a run.
    [[nodiscard]] static int InstanceId(const engine::Object& object);
};

}  // namespace InGame
