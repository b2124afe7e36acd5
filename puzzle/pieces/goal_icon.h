#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"

namespace InGame {

// Where the pieces that leave the board for their goal fly to: the special-goal widget of the
// level's display.
class GoalIcon {
  public:
    // The widget's world position; the piece's own when no widget shows.
    [[nodiscard]] static engine::Vector2 Position(const engine::Transform& piece);
    // Every picture of the piece moves to the sorting layer "UI", above the board.
    static void LiftAboveBoard(engine::GameObject& piece);
};

}  // namespace InGame
