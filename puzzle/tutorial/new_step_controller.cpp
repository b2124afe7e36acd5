/*
 * Lets the base place the hand first, then raises its anchored position by 14 from wherever it
 * stands.
 */
#include "puzzle/tutorial/new_step_controller.h"

#include "engine/ui/rect_transform.h"

namespace Puzzle {

void NewStepController::Activate() {
    UIStepController::Activate();
    if (engine::GameObject* hand = cursor.Get()) {
        if (auto* rect = hand->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, 14.0f});
        }
    }
}

}  // namespace Puzzle
