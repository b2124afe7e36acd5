/*
 * Ties a piece to the board: Awake works out its cell from the local position, and Start calls the
 * virtual Init, which by default registers it there through UseTile. Awake has to run first, as
 * UseTile reads that stored cell.
 */
#include "puzzle/pieces/base_object.h"

#include "engine/core/game_object.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

void BaseObject::Awake() {
    _skeletonAnimation = GetComponentInChildren<AnimatorController>(true);
    const engine::Vector3 local = transform().localPosition();
    indexCurrentTile = PuzzleUtils::ConvertLocalPositionToIntVector2({local.x, local.y});
}

void BaseObject::Start() {
    Init();
}

void BaseObject::Init() {
    UseTile(*this, StateTile::Used, false);
}

void BaseObject::UseTile(BaseObject& piece, StateTile state, bool initialize) {
    if (LevelController* level = LevelController::Instance()) {
        // The cell is this object's own, even when `piece` is another one.
        level->ChangeUse(indexCurrentTile, piece, state, initialize);
    }
}

void BaseObject::UnUseTile(BaseObject& piece, StateTile state) {
    UseTile(piece, state, false);
}

bool BaseObject::PlayIfAnimated(Animations::AnimationNames name) {
    AnimatorController* adapter = animator();
    if (adapter == nullptr) {
        return false;
    }
    // A row the adapter cannot play ends at once, so its end still carries on.
    (void)adapter->SetAnimation(0, name, false);
    // The end may already have come inside the call, so on true the caller must not carry on
    // itself.
    return true;
}

int BaseObject::InstanceId() const {
    return PuzzleUtils::InstanceId(*this);
}

}  // namespace InGame
