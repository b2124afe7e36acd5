/*
 * Gives moving pieces their default start, the skin first and then Init; a piece without an
 * animator skips the skin.
 */
#include "puzzle/pieces/transport_controller.h"

namespace InGame {

void TransportController::Start() {
    ChangeSprite();
    Init();
}

void TransportController::ChangeSprite() {
    if (AnimatorController* adapter = animator()) {
        adapter->SetSkin(type, direction);
    }
}

}  // namespace InGame
