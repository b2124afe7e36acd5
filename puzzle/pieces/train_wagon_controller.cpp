/*
 * Walks a wagon along a list of track cells, one tween per cell. Spawn stores the track, registers
 * the piece and calls Move. Move either steps onto a free cell and runs again when the tween ends,
 * or subscribes to the blocked cell and returns, leaving OnTileIsFree to resume the walk. point is
 * the index of the cell to enter next and advances only once a tween has finished. The walk ends
 * in Remove, whose work the gone_ flag lets happen once.
 */
#include "puzzle/pieces/train_wagon_controller.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/rail_road_controller.h"
#include "puzzle/pieces/track_steps.h"
#include "puzzle/pieces/train_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

namespace {
constexpr float kSpeedBehindFlight = 0.2f;  // s per cell once the truck has gone
}  // namespace

IntVector2 TrainWagonController::TrackCell(std::size_t index) const {
    return TrackSteps::CellOf(tracks, index);
}

void TrainWagonController::OnEnable() {
    // Move reads speed when it creates a step's tween, so the new pace shows in the steps begun
    // after this event.
    onCompleted_ = TrainController::OnCompleted().Subscribe([this] { speed = kSpeedBehindFlight; });
}

void TrainWagonController::OnDisable() {
    onCompleted_.Reset();
    waitFree_.Reset();
}

void TrainWagonController::OnDestroy() {
    if (LevelController* level = LevelController::Instance()) {
        level->Forget(*this);
    }
}

void TrainWagonController::Start() {
    Init();
}

void TrainWagonController::Init() {
    // Spawn calls Init directly and Start calls it too; without this flag the wagon would be added
    // to the level's transports twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    UseTile(*this, StateTile::Used, false);
    if (LevelController* level = LevelController::Instance()) {
        level->AddTransport(*this);
    }
    // Relies on point being at least 1, because the heading is taken from the cell before it: with
    // point 1 it runs from cell 0 to cell 1. A track too short for that keeps the default heading.
    if (static_cast<std::size_t>(point) < tracks.size()) {
        currentDirection =
            TrainController::Heading(TrackCell(static_cast<std::size_t>(point) - 1),
                                     TrackCell(static_cast<std::size_t>(point)), currentDirection);
    }
    ChangeSprite();
}

void TrainWagonController::ChangeSprite() {
    if (AnimatorController* adapter = animator()) {
        adapter->SetSkin(type, currentDirection);
    }
}

void TrainWagonController::Spawn(const std::vector<engine::Ref<RailRoadController>>& track) {
    tracks = track;
    Init();
    if (LevelController* level = LevelController::Instance()) {
        // Counted before Move, because Move can end in Remove straight away, and that asks for the
        // moving count to be lowered again.
        ++level->countCarsInMoving;
    }
    Move();
}

void TrainWagonController::UnSubscribed() {
    waitFree_.Reset();
}

void TrainWagonController::OnTileIsFree() {
    // The wait is dropped before the checks, so one freed cell gives one attempt; Move subscribes
    // anew if the cell has been taken in the meantime.
    UnSubscribed();
    block = {-1, -1};
    LevelController* level = LevelController::Instance();
    if (isUse || gone_ || level == nullptr) {
        return;
    }
    if (IsPhaseOf(level->state, direction)) {
        level->SetUnBlockedCar();
        Move();
    }
}

void TrainWagonController::Move() {
    UnSubscribed();
    LevelController* level = LevelController::Instance();
    if (level == nullptr || gone_) {
        return;
    }
    indexNextTile = TrackCell(static_cast<std::size_t>(point));
    // An index past the end of the track is treated as None, like a cell off the board, so both
    // lead to the removal below.
    const StateTile next = static_cast<std::size_t>(point) < tracks.size()
                               ? level->CheckTileIsUse(indexNextTile)
                               : StateTile::None;
    if (next == StateTile::None) {
        engine::Log::Info("RemoveCar2: " + gameObject().name());
        Remove(true, true, true);
        return;
    }
    if (next != StateTile::Free) {
        block = indexNextTile;
        TrackSteps::WaitFor(*level, block, waitFree_, [this] { OnTileIsFree(); });
        return;
    }
    const IntVector2 cell = indexNextTile;
    // StepOnto and Heading both need the cell being left, so indexCurrentTile is overwritten only
    // after them. From then on it names the destination, and a Remove during the tween frees the
    // new cell, not the old one.
    TrackSteps::StepOnto(*level, *this, indexCurrentTile, cell);
    currentDirection = TrainController::Heading(indexCurrentTile, cell, currentDirection);
    ChangeSprite();
    indexCurrentTile = cell;
    engine::Tweens::LocalMove(transform(), PuzzleUtils::ConvertIntVector2ToLocalPosition(cell), speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            // On a track of 3 cells the steps go to cells 1 and 2; point then becomes 3 and the
            // wagon leaves.
            ++point;
            // The wagon follows the truck to the track's last cell and leaves there.
            if (static_cast<std::size_t>(point) >= tracks.size()) {
                Remove(true, true, true);
                return;
            }
            Move();
        });
}

void TrainWagonController::Remove(bool changeCounter, bool isArrived, bool isDestroy) {
    if (gone_) {
        return;
    }
    // Set before the calls into the level, so that a Remove or Move reached again from there
    // returns at once.
    gone_ = true;
    UnSubscribed();
    if (LevelController* level = LevelController::Instance()) {
        level->ChangeUse(indexCurrentTile, *this, StateTile::Free, false);
        level->RemoveCar(*this, changeCounter, isArrived, isDestroy);
    }
}

}  // namespace InGame
