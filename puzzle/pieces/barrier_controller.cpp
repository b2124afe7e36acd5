/*
 * Closes a row of cells from the barrier's own on, and later frees all but that first one. Init
 * registers the cells and lays the picture over them; Match records the hit and its callback, and
 * Remove opens the cells and then reports. hit_ and lifted_ guard the two steps separately, since
 * Remove can also be called on its own.
 */
#include "puzzle/pieces/barrier_controller.h"

#include "puzzle/rules/level_controller.h"

namespace InGame {

void BarrierController::Init() {
    UseTile(*this, StateTile::Used, false);
    if (LevelController::Instance() != nullptr) {
        Activate(true);
    }
    // The bar lies over the further cells.
    const IntVector2 step = StepOf(direction);
    if (engine::GameObject* picture = bar.Get(); picture != nullptr && countTiles > 1) {
        // The picture is centred on the cells after the post: with countTiles 3 and a step of (1,
        // 0), a length of 2 around 1.5 spans 0.5 to 2.5, which is cells 1 and 2.
        const float length = static_cast<float>(countTiles - 1);
        const float middle = static_cast<float>(countTiles) * 0.5f;
        picture->transform().SetLocalPosition(
            {static_cast<float>(step.x) * middle, static_cast<float>(step.y) * middle, 0.0f});
        picture->transform().SetLocalScale(step.x != 0 ? engine::Vector3{length, 0.3f, 1.0f}
                                                       : engine::Vector3{0.3f, length, 1.0f});
    } else if (picture != nullptr) {
        picture->SetActive(false);
    }
}

void BarrierController::Activate(bool active) {
    LevelController* level = LevelController::Instance();
    if (level == nullptr) {
        return;
    }
    const IntVector2 step = StepOf(direction);
    // A zero step would make the loop below hit the post's own cell.
    if (step == IntVector2{0, 0}) {
        return;
    }
    for (int i = 1; i < countTiles; ++i) {
        const IntVector2 cell{indexCurrentTile.x + i * step.x, indexCurrentTile.y + i * step.y};
        level->ChangeUse(cell, *this, active ? StateTile::Used : StateTile::Free, false);
    }
}

void BarrierController::Match(MatchCallback callback) {
    // Once only: a second lift would free cells that cars may hold by then.
    if (hit_) {
        return;
    }
    hit_ = true;
    StopListening();
    // Stored before playing, as an animation that cannot play ends within the call.
    matchCallback = std::move(callback);
    if (!PlayIfAnimated(Animations::AnimationNames::Destroy)) {
        Remove();
    }
}

void BarrierController::Remove() {
    if (lifted_) {
        return;
    }
    lifted_ = true;
    if (engine::GameObject* picture = bar.Get()) {
        picture->SetActive(false);
    }
    // Freed before the callback runs, so the match hears of it with the cells already released.
    Activate(false);
    if (matchCallback) {
        const MatchCallback callback = std::exchange(matchCallback, MatchCallback{});
        callback(InstanceId());
    }
}

}  // namespace InGame
