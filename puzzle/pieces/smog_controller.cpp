/*
 * Takes a smog cell from registration to removal, with one flag for each stage: `hit_` lets the
 * first hit through and `removed_` the first removal. Between the two the Destroy animation may
 * run, and the cell stays held.
 */
#include "puzzle/pieces/smog_controller.h"

#include "engine/core/game_object.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/smog_spawn_controller.h"

namespace InGame {

void SmogController::Init() {
    UseTile(*this, StateTile::Used, false);
    if (LevelController* level = LevelController::Instance()) {
        level->AddSmog(*this);
    }
}

void SmogController::Match(MatchCallback callback) {
    if (hit_) {
        return;
    }
    hit_ = true;
    // Reported at the hit, not at the removal, so the spawner knows of it while the animation
    // still plays.
    SmogSpawnController::SetSmokeMatch();
    StopListening();
    matchCallback = std::move(callback);
    if (!PlayIfAnimated(Animations::AnimationNames::Destroy)) {
        Remove();
    }
}

void SmogController::Remove() {
    if (removed_) {
        return;
    }
    removed_ = true;
    UnUseTile(*this, StateTile::Free);
    if (LevelController* level = LevelController::Instance()) {
        level->RemoveSmog(*this);
    }
    if (matchCallback) {
        const MatchCallback callback = std::exchange(matchCallback, MatchCallback{});
        callback(InstanceId());
    }
    engine::Destroy(&gameObject());
}

void SmogController::OnDestroy() {
    if (LevelController* level = LevelController::Instance()) {
        // Covers smog destroyed without Remove. After a normal Remove this is a second call, so
        // RemoveSmog must accept smog already taken out.
        level->RemoveSmog(*this);
    }
}

}  // namespace InGame
