/*
 * Places the object at the target's world position plus an offset, without copying rotation or
 * scale.
 */
#include "farm_map/cells/follow_transform.h"

#include "engine/core/game_object.h"

namespace MetaWorld {

void FollowTransform::UpdateMove() {
    if (const engine::GameObject* followed = target.Get()) {
        gameObject().transform().SetPosition(followed->transform().position() + offset);
    }
}

}  // namespace MetaWorld
