/*
 * Drives a truck along its track and then to the goal. Move looks at the cell numbered `point` and
 * either steps onto it, waits for it, or starts the flight; the end of a step raises `point` and
 * calls Move again, so the truck goes on until something holds it or the track ends. OnTileIsFree
 * resumes a waiting truck. The flight and the removal each happen once, guarded by `flying_` and
 * `removed_`.
 */
#include "puzzle/pieces/train_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/pieces/goal_icon.h"
#include "puzzle/pieces/rail_road_controller.h"
#include "puzzle/pieces/track_steps.h"
#include "puzzle/pieces/train_wagon_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

using Animations::AnimationNames;

engine::Event<>& TrainController::onCompleted() {
    static engine::PerWorld<engine::Event<>> event("TrainController.OnCompleted");
    return *event;
}

Directions TrainController::Heading(IntVector2 current, IntVector2 next, Directions unchanged) {
    if (next.x < current.x) {
        return Directions::Left;
    }
    if (next.x > current.x) {
        return Directions::Right;
    }
    // Rows count upwards: from (3, 2) to (3, 1) the way is Down.
    if (next.y < current.y) {
        return Directions::Down;
    }
    if (next.y > current.y) {
        return Directions::Up;
    }
    return unchanged;
}

IntVector2 TrainController::TrackCell(std::size_t index) const {
    return TrackSteps::CellOf(tracks, index);
}

void TrainController::Start() {
    // A heading needs two cells; a shorter track keeps the default. It is set before ChangeSprite
    // so that the first skin already faces the right way.
    if (tracks.size() >= 2) {
        currentDirection = Heading(TrackCell(0), TrackCell(1), currentDirection);
    }
    ChangeSprite();
    Init();
}

void TrainController::Init() {
    UseTile(*this, StateTile::Used, false);
    if (LevelController* level = LevelController::Instance()) {
        level->AddTransport(*this);
    }
}

void TrainController::OnDisable() {
    // The callback holds this truck, so it must not outlive the enabled state.
    waitFree_.Reset();
}

void TrainController::OnDestroy() {
    // Destroyed on its way (the level closing): it must not stay among the trains.
    if (LevelController* level = LevelController::Instance()) {
        level->Forget(*this);
    }
}

void TrainController::ChangeSprite() {
    if (AnimatorController* adapter = animator()) {
        adapter->SetSkin(type, currentDirection);
    }
}

void TrainController::CheckRotation(IntVector2 current, IntVector2 next) {
    currentDirection = Heading(current, next, currentDirection);
    ChangeSprite();
}

void TrainController::UnSubscribed() {
    waitFree_.Reset();
}

void TrainController::OnTileIsFree() {
    UnSubscribed();
    block = {-1, -1};
    LevelController* level = LevelController::Instance();
    if (isUse || flying_ || level == nullptr) {
        return;
    }
    // Freed in another phase: it moves again in the next train phase.
    if (IsPhaseOf(level->state, direction)) {
        // Takes back the blocked state set by WaitFor, and does so before Move, which may block
        // the truck again at once.
        level->SetUnBlockedCar();
        Move();
    }
}

void TrainController::Move() {
    // A wait left from an earlier phase is dropped, as the cell is looked at afresh below; its
    // callback could otherwise start a second Move beside this one.
    UnSubscribed();
    LevelController* level = LevelController::Instance();
    if (level == nullptr || flying_) {
        return;
    }
    if (static_cast<std::size_t>(point) >= tracks.size()) {
        MoveToUIPosition();
        return;
    }
    indexNextTile = TrackCell(static_cast<std::size_t>(point));
    // None stands for a cell off the board, which is also what a lost rail's (-1, -1) leads to.
    // Only Free lets the truck on; any other state makes it wait.
    switch (level->CheckTileIsUse(indexNextTile)) {
        case StateTile::None:
            MoveToUIPosition();
            return;
        case StateTile::Free:
            break;
        default: {
            PlayIfAnimated(AnimationNames::Idle);
            block = indexNextTile;
            TrackSteps::WaitFor(*level, block, waitFree_, [this] { OnTileIsFree(); });
            return;
        }
    }
    const IntVector2 next = indexNextTile;
    // The claim moves before the animation does: while the truck is still sliding, the next cell
    // is already held and the one behind is free. CheckRotation needs the old cell, so
    // `indexCurrentTile` changes only after it.
    TrackSteps::StepOnto(*level, *this, indexCurrentTile, next);
    CheckRotation(indexCurrentTile, next);
    indexCurrentTile = next;
    engine::Tweens::LocalMove(transform(), PuzzleUtils::ConvertIntVector2ToLocalPosition(next), speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnStart([this] { PlayIfAnimated(AnimationNames::Move); })
        .OnComplete([this] {
            // On a track of 5 cells `point` starts at 1 and is 5 after four steps, so the truck
            // flies off from entry 4.
            ++point;
            if (static_cast<std::size_t>(point) >= tracks.size()) {
                MoveToUIPosition();
                return;
            }
            // `point` is 2 once the first step has ended and the truck stands on entry 1, clear of
            // the first cell. With 4 wagons and that cell free each time, they come at points 2,
            // 3, 4 and 5.
            if (point >= 2 && wagons_ < countWagons) {
                CreateNextElement();
            }
            Move();
        });
}

void TrainController::CreateNextElement() {
    LevelController* level = LevelController::Instance();
    const IntVector2 first = TrackCell(0);
    if (level == nullptr || level->CheckTileIsUse(first) != StateTile::Free) {
        return;  // the first cell is held: the wagon comes at a later step
    }
    engine::GameObject* parent =
        transform().parent() != nullptr ? &transform().parent()->gameObject() : nullptr;
    const engine::Ref<engine::GameObject> object = engine::Resources::Instantiate(trainWagon, parent);
    auto* wagon = object ? object->GetComponent<TrainWagonController>() : nullptr;
    if (wagon == nullptr) {
        return;
    }
    // Counted only once a wagon exists, so an attempt that gave none is repeated at a later step.
    ++wagons_;
    object->SetName("Wagon_" + std::to_string(point));
    object->transform().SetLocalPosition(PuzzleUtils::ConvertIntVector2ToLocalPosition(first));
    wagon->indexCurrentTile = first;
    wagon->Spawn(tracks);
}

void TrainController::MoveToUIPosition() {
    if (flying_) {
        return;
    }
    // Set before anything else, because Move and OnTileIsFree test it and must not restart the
    // drive during the flight.
    flying_ = true;
    UnSubscribed();
    onCompleted().Raise();
    if (LevelController* level = LevelController::Instance()) {
        // The last cell is given up at the start of the flight, so a wagon behind need not wait
        // for its end.
        level->ChangeUse(indexCurrentTile, *this, StateTile::Free, false);
    }
    currentDirection = Directions::Right;
    ChangeSprite();
    GoalIcon::LiftAboveBoard(gameObject());
    const engine::Vector2 goal = GoalIcon::Position(transform());
    // This tween times the flight; the climb and the growth start with it. With 0.5 s the truck
    // doubles in size within 0.25 s, and shrinks back over another 0.25 s after arriving.
    engine::Tweens::MoveX(transform(), goal.x, durationUI)
        .SetLink(this)
        .OnStart([this, goal] {
            engine::Tweens::Scale(transform(), 2.0f, durationUI * 0.5f).SetLink(this);
            engine::Tweens::MoveY(transform(), goal.y, durationUI).SetLink(this);
        })
        .OnComplete([this] {
            engine::Tweens::Scale(transform(), 1.0f, durationUI * 0.5f).SetLink(this);
            // The tick waits for the truck until its flight has ended.
            if (!PlayIfAnimated(AnimationNames::HideAfterFly)) {
                RemoveCar();
            }
        });
}

void TrainController::RemoveCar() {
    // A second call would count the same truck off its goal again.
    if (removed_) {
        return;
    }
    removed_ = true;
    if (LevelController* level = LevelController::Instance()) {
        level->RemoveCar(*this, true, true, true);
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace InGame
