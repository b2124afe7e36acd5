/*
 * Puts a decoration on its cell and, at the first hit, takes it off the cell and its goal at once,
 * while its picture may live on to fly to the goal icon. Where an animation cannot play, Remove
 * ends the object directly.
 */
#include "puzzle/pieces/decor_base_object.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "puzzle/rules/spawn_controller.h"

namespace InGame {

using Animations::AnimationNames;

void DecorBaseObject::Init() {
    UseTile(*this, StateTile::Used, false);
    SpawnController::ChangeColors(type, true);
}

void DecorBaseObject::Match() {
    if (hit_) {
        return;
    }
    hit_ = true;
    UnUseTile(*this, StateTile::Free);
    SpawnController::ChangeColors(type, false);
    if (!PlayIfAnimated(AnimationNames::FlyInUI)) {
        Remove();
    }
}

void DecorBaseObject::Remove() {
    engine::Destroy(&gameObject());
}

void DecorBaseObject::MoveToUIPosition(engine::Vector2 position) {
    // The other two tweens begin when this one does, so both axes move together while the size
    // doubles in the first half. At 0.5 the crossing takes 0.5 s and the shrinking 0.25 s more.
    engine::Transform& self = transform();
    engine::Tweens::MoveX(self, position.x, durationUI)
        .SetLink(this)
        .OnStart([this, position] {
            engine::Tweens::Scale(transform(), 2.0f, durationUI * 0.5f).SetLink(this);
            engine::Tweens::MoveY(transform(), position.y, durationUI).SetLink(this);
        })
        .OnComplete([this] {
            engine::Tweens::Scale(transform(), 1.0f, durationUI * 0.5f).SetLink(this).OnComplete([this] {
                if (!PlayIfAnimated(AnimationNames::HideAfterFly)) {
                    Remove();
                }
            });
        });
}

}  // namespace InGame
