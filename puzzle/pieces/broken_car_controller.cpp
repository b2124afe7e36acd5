/*
 * Counts down the hits of a broken car. At zero the cell is freed first, then the change is
 * announced, and the removal comes last.
 */
#include "puzzle/pieces/broken_car_controller.h"

#include "engine/core/per_world.h"

namespace InGame {

engine::Event<>& BrokenCarController::onChangeCountTranport() {
    static engine::PerWorld<engine::Event<>> event("BrokenCarController.OnChangeCountTranport");
    return *event;
}

void BrokenCarController::Check() {
    // Hits after the last one are ignored, so the count never drops below zero here.
    if (count <= 0 || IsRemoved()) {
        return;
    }
    --count;
    Change();  // the hits left show on it
    if (count == 0) {
        FreeCell();
        onChangeCountTranport().Raise();
        Remove();
    }
}

}  // namespace InGame
