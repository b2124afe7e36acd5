/*
 * Drives a special vehicle as a loop: Spawn reads the cell ahead and picks one handler, the free
 * case runs a tween, and its end calls AfterStep, which by default calls Spawn again. The loop
 * ends when a handler starts no new step or the vehicle is gone. Derived kinds replace the
 * handlers and AfterStep, while nextTile and indexNextTile carry the last decision between them.
 */
#include "puzzle/pieces/booster_controller.h"

#include "engine/tween/tweens.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

using Animations::AnimationNames;

void BoosterController::Init() {
    if (LevelController* level = LevelController::Instance()) {
        level->AddTransport(*this);
    }
    if (isSpawned) {
        Spawn();
    }
}

void BoosterController::Spawn() {
    LevelController* level = LevelController::Instance();
    if (gone() || level == nullptr) {
        return;
    }
    offset = StepOf(direction);
    indexNextTile = indexCurrentTile + offset;
    nextTile = level->CheckTileIsUse(indexNextTile);
    switch (nextTile) {
        case StateTile::None:
            NextTileNone();
            return;
        case StateTile::Free:
        case StateTile::Blockade:
        // A Rotate cell counts as free here, whereas CarController::Step stops in front of one.
        case StateTile::Rotate:
            NextTileFree();
            return;
        case StateTile::Block:
            NextTileBlock();
            return;
        default:
            NextTileOther();
            return;
    }
}

void BoosterController::TakeNextCell() {
    if (LevelController* level = LevelController::Instance()) {
        const IntVector2 next = indexNextTile;
        // The index changes between the two calls, so each call finds the vehicle at the cell it
        // names.
        level->ChangeUse(indexCurrentTile, *this, StateTile::Free, false);
        indexCurrentTile = next;
        level->ChangeUse(next, *this, StateTile::Used, false);
    }
}

void BoosterController::MoveToTile() {
    // The index moves to the target before the tween starts. After TakeNextCell both are already
    // equal and this changes nothing.
    indexCurrentTile = indexNextTile;
    const engine::Vector3 target = PuzzleUtils::ConvertIntVector2ToLocalPosition(indexCurrentTile);
    engine::Tweens::LocalMove(transform(), target, speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnStart([this] {
            Smoke(true);
            PlayAnimation(AnimationNames::Move);
        })
        .OnComplete([this] {
            if (gone()) {
                return;
            }
            ChangeSprite();
            AfterStep();
        });
}

void BoosterController::StopOnTile() {
    Smoke(false);
    LevelController* level = LevelController::Instance();
    if (level == nullptr) {
        return;
    }
    level->SetBlockedCar();
    level->CheckMatchesAt(indexCurrentTile);
}

void BoosterController::StopOnSignOrDriveOn() {
    // nextTile still holds the state read before the step, so the sign is recognised even though
    // the vehicle has since marked the cell Used.
    if (nextTile == StateTile::Blockade) {
        NextTileSignBlocked();
    } else {
        Spawn();
    }
}

}  // namespace InGame
