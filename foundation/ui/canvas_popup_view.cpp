/*
 * Shows and closes a popup by switching its canvas, announcing the new state after each change.
 */
#include "foundation/ui/canvas_popup_view.h"

namespace PopUpManager {

void CanvasPopUpView::Show() {
    RaiseBeforeShow();
    ShowCanvas(popUpCanvas.Get());
    Announce(true);
}

void CanvasPopUpView::Close() {
    if (engine::Canvas* canvas = popUpCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    Announce(false);
}

// Sets the flag directly, without the Announce that Close makes.
void CanvasPopUpView::PrepareOnAwake() {
    SetActiveFlag(false);
    if (engine::Canvas* canvas = popUpCanvas.Get()) {
        canvas->SetEnabled(false);
    }
}

}  // namespace PopUpManager
