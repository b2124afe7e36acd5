/*
 * Drives a vehicle that holds its cells, unlike the base booster, and raises one blast where it
 * stops. MoveToTile takes the next cell before each step; at the end of the step the vehicle
 * either stops on a sign or calls Spawn again.
 */
#include "puzzle/pieces/clown_controller.h"

#include "puzzle/rules/level_controller.h"

namespace InGame {

using Animations::AnimationNames;

namespace {
constexpr float kSignDelay = 0.5f;  // s, real time: the sign locks it first
}  // namespace

void ClownController::Init() {
    // The cell is taken first, since the base Init may start the drive at once and the first step
    // releases this cell.
    UseTile(*this, StateTile::Used, true);
    BoosterController::Init();
}

void ClownController::Match(MatchCallback callback) {
    matchCallback = std::move(callback);
    Remove(true, false, true);
}

void ClownController::MoveToTile() {
    TakeNextCell();
    BoosterController::MoveToTile();
}

void ClownController::StopOnTile() {
    Smoke(false);
    PlayAnimation(AnimationNames::Idle);
    if (LevelController* level = LevelController::Instance()) {
        level->SetBlockedCar();
    }
}

void ClownController::NextTileOther() {
    StopOnTile();
    Boom();
}

void ClownController::NextTileSignBlocked() {
    StopOnTile();
    onActivateSignBlockade().Raise(indexCurrentTile);
    Invoke([this] { Boom(); }, kSignDelay, engine::TimeMode::Real);
}

void ClownController::Boom() {
    if (boomed_ || gone()) {
        return;
    }
    // Set before the event is raised, since the blast reaches this vehicle too.
    boomed_ = true;
    SpawnEffect(Effecs::Merge);
    onActivateBoosterByPosition().Raise(MetaWorld::Services::Boosters::MonsterTruck, indexCurrentTile);
}

}  // namespace InGame
