/*
 * Carries an obstacle from joining the level to leaving it. A match that touches it spends one
 * hit, and the last hit frees the cell and lowers the goal before the animation has ended.
 * Freeing, counting and removing each have their own flag, so a hit, Destroy and the adapter's
 * call at an animation's end can overlap without doing any of them twice.
 */
#include "puzzle/pieces/counter_base_object.h"

#include "engine/core/game_object.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/match_controller.h"
#include "puzzle/rules/spawn_controller.h"

namespace InGame {

using Animations::AnimationNames;

void CounterBaseObject::Init() {
    BaseObject::Init();
    Change();
    if (LevelController* level = LevelController::Instance()) {
        level->Add(*this);
    }
}

void CounterBaseObject::OnEnable() {
    onMatch_ = MatchController::OnMatch().Subscribe(
        [this](const std::vector<MatchTile>& matchTiles) { CheckMatch(matchTiles); });
}

void CounterBaseObject::OnDisable() {
    onMatch_.Reset();
}

void CounterBaseObject::OnDestroy() {
    if (LevelController* level = LevelController::Instance()) {
        level->Forget(*this);
    }
}

void CounterBaseObject::Change() {
    if (AnimatorController* adapter = animator()) {
        adapter->SetSkin(ToString(type) + std::to_string(count));
    }
}

void CounterBaseObject::CheckMatch(const std::vector<MatchTile>& matchTiles) {
    if (Touches(matchTiles, indexCurrentTile, 1)) {
        Check();
    }
}

void CounterBaseObject::FreeCell() {
    if (freed_) {
        return;
    }
    freed_ = true;
    // The object may stay on the board for its last animation, so it stops listening to matches
    // here.
    onMatch_.Reset();
    UnUseTile(*this, StateTile::Free);
    CountOff();
}

void CounterBaseObject::CountOff() {
    if (countedOff_) {
        return;
    }
    countedOff_ = true;
    SpawnController::ChangeColors(type, false);
}

void CounterBaseObject::Check() {
    if (freed_ || count <= 0) {
        return;
    }
    // Only the number changes here. A fence with 3 hits left goes to 2 and plays TireBounce3,
    // still in the skin ending in 3 until its adapter calls Change.
    --count;
    if (count == 0) {
        FreeCell();
    }
    const AnimationNames hit = count == 2   ? AnimationNames::TireBounce3
                               : count == 1 ? AnimationNames::TireBounce2
                                            : AnimationNames::TireBounce1;
    // A fence that cannot show its last hit would stay on the board with its cell free.
    if (!PlayIfAnimated(hit) && count == 0) {
        Remove();
    }
}

void CounterBaseObject::Destroy() {
    count = 0;
    FreeCell();
    if (!PlayIfAnimated(AnimationNames::TireBounce1)) {
        Remove();
    }
}

void CounterBaseObject::Remove() {
    if (removed_) {
        return;
    }
    removed_ = true;
    count = 0;
    // Covers a removal that came through neither Check nor Destroy; after either of those it does
    // nothing.
    FreeCell();
    if (LevelController* level = LevelController::Instance()) {
        level->RemoveCone(*this, true);
    } else {
        engine::Destroy(&gameObject());
    }
}

}  // namespace InGame
