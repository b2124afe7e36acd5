/*
 * Moves the colour clear from cell to cell and, when something stands ahead, raises the booster
 * event with the car type found there. It clears no cars itself; that is left to whoever listens
 * to the event.
 */
#include "puzzle/pieces/four_controller.h"

#include "puzzle/rules/level_controller.h"

namespace InGame {

using Animations::AnimationNames;

void FourController::Match(MatchCallback callback) {
    matchCallback = std::move(callback);
    Remove(true, false, true);
}

void FourController::MoveToTile() {
    if (LevelController* level = LevelController::Instance()) {
        // It joins the cells' pieces without holding them; a turn arrow still turns it.
        level->ChangeUse(indexCurrentTile, *this, StateTile::None, false);
        level->ChangeUse(indexNextTile, *this, StateTile::Used, false);
    }
    BoosterController::MoveToTile();
}

void FourController::StopOnTile() {
    LevelController* level = LevelController::Instance();
    if (level == nullptr) {
        return;
    }
    // Read before the event is raised, because an answer to it may empty that cell.
    const TCars car = level->GetTCarsOfTile(indexNextTile);
    Smoke(false);
    PlayAnimation(AnimationNames::Idle);
    onActivateBoosterByColor().Raise(MetaWorld::Services::Boosters::Four, car);
}

}  // namespace InGame
