/*
 * Keeps two subscriptions alive from enable to disable, one to the level's moves and one to the
 * shots' moves; both handlers are empty.
 */
#include "puzzle/ui/number_of_moves.h"

#include "puzzle/pieces/projectile_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

void NumberOfMoves::OnEnable() {
    onLevelMoves_ = LevelController::OnChangeCountMoves().Subscribe([](int /*moves*/) {});
    onShotMoves_ = ProjectileController::OnChangeCountMoves().Subscribe([](int /*delta*/) {});
}

void NumberOfMoves::OnDisable() {
    onLevelMoves_.Reset();
    onShotMoves_.Reset();
}

}  // namespace InGame
