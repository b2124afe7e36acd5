/*
 * Copies the target's position at start, or leaves the object in place when there is no target.
 */
#include "foundation/kit/shadow_controller.h"

void ShadowController::Start() {
    if (const engine::GameObject* target = target_.Get()) {
        transform().SetPosition(target->transform().position());
    }
}
