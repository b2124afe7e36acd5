/*
 * Turns a pointer click into onClick_, dropping it while not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        onClick_.Raise();
    }
}

}  // namespace engine
