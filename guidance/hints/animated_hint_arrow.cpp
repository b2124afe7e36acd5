/*
 * Switches the arrow's object on and off, and keeps the camera request only while it is shown.
 */
#include "guidance/hints/animated_hint_arrow.h"

#include "engine/core/game_object.h"

namespace MetaWorld {

void AnimatedHintArrow::Show(bool isAttachCamera) {
    attachCamera_ = isAttachCamera;
    gameObject().SetActive(true);
}

void AnimatedHintArrow::Hide() {
    attachCamera_ = false;
    gameObject().SetActive(false);
}

}  // namespace MetaWorld
