/*
 * Takes a cow off the board, flies it to the goal icon and reports its arrival. Remove clears the
 * cell and tells the level, then calls the match's callback, then starts a chain of tweens. The
 * object lives through the flight until RemoveCar raises the event and destroys it.
 */
#include "puzzle/pieces/cow_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/tween/tweens.h"
#include "puzzle/pieces/goal_icon.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

engine::Event<>& CowController::onChangeCountTranport() {
    static engine::PerWorld<engine::Event<>> event("CowController.OnChangeCountTranport");
    return *event;
}

void CowController::Remove(bool changeCounter, bool isArrived, bool /*isDestroy*/) {
    if (flying_) {
        return;
    }
    // Set before anything else, so a second call during the flight cannot start another one.
    flying_ = true;
    MarkGone();
    Smoke(false);
    UnSubscribed();
    if (LevelController* level = LevelController::Instance()) {
        level->ChangeUse(indexCurrentTile, *this, StateTile::Free, false);
        level->RemoveCar(*this, changeCounter, isArrived, false);
    }
    if (matchCallback) {
        // The member is emptied before the call, so a callback that leads back to this cow cannot
        // run twice.
        const MatchCallback callback = std::exchange(matchCallback, MatchCallback{});
        callback(InstanceId());
    }
    MoveToUIPosition(GoalIcon::Position(transform()));
}

void CowController::MoveToUIPosition(engine::Vector2 goal) {
    // Twice its size, then over to the goal icon above the board; HideAfterFly there, whose end
    // counts and destroys the cow.
    engine::Tweens::Scale(transform(), 2.0f, durationUI * 0.5f).SetLink(this).OnComplete([this, goal] {
        // With durationUI at 0.5 the cow grows for 0.25 s, crosses for 0.5 s and shrinks for 0.25
        // s, so HideAfterFly starts about 1 s after Remove.
        engine::Tweens::MoveX(transform(), goal.x, durationUI)
            .SetLink(this)
            .OnStart([this, goal] {
                if (AnimatorController* adapter = animator()) {
                    adapter->SetSkin(type, Directions::Right);
                }
                GoalIcon::LiftAboveBoard(gameObject());
                engine::Tweens::MoveY(transform(), goal.y, durationUI).SetLink(this);
            })
            .OnComplete([this] {
                engine::Tweens::Scale(transform(), 1.0f, durationUI * 0.5f).SetLink(this).OnComplete([this] {
                    if (animator() != nullptr) {
                        PlayAnimation(Animations::AnimationNames::HideAfterFly);
                    } else {
                        RemoveCar();
                    }
                });
            });
    });
}

void CowController::RemoveCar() {
    // A cow already on its way out must not be counted at the goal again.
    if (gameObject().IsDestroying()) {
        return;
    }
    onChangeCountTranport().Raise();
    engine::Destroy(&gameObject());
}

}  // namespace InGame
