/*
 * Makes the removal of a bush happen once: the first Remove raises the event and then runs the
 * base removal, and later calls do nothing.
 */
#include "puzzle/pieces/snow_controller.h"

#include "engine/core/per_world.h"

namespace InGame {

engine::Event<>& SnowController::onChangeCountTranport() {
    static engine::PerWorld<engine::Event<>> event("SnowController.OnChangeCountTranport");
    return *event;
}

void SnowController::Remove() {
    if (removed_) {
        return;
    }
    removed_ = true;
    onChangeCountTranport().Raise();
    DecorBaseObject::Remove();
}

}  // namespace InGame
