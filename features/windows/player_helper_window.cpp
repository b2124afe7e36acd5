/*
 * Shows the farm's tips and hides each again after its own delay. Every timed tip goes through
 * ShowFor with a pending handle of its own, so one tip's timer never cancels another's.
 */
#include "features/windows/player_helper_window.h"

namespace GUIManager {

void PlayerHelperWindow::SetShown(const engine::Ref<engine::GameObject>& tip, bool shown) {
    if (engine::GameObject* object = tip.Get()) {
        object->SetActive(shown);
    }
}

void PlayerHelperWindow::ShowFor(const engine::Ref<engine::GameObject>& tip, float seconds,
                                 engine::InvokeHandle& pending) {
    // Without this the first timer would cut the second showing short: a 3 second tip shown at 0
    // and again at 2 must hide at 5, not at 3.
    if (pending) {
        CancelInvoke(pending);
    }
    SetShown(tip, true);
    // The callback keeps a reference to the handle, so pending must be a member and not a local of
    // the caller.
    pending = Invoke(
        [this, tip, &pending] {
            // The call has run, so the handle is cleared and the next ShowFor has nothing to
            // cancel.
            pending = {};
            SetShown(tip, false);
        },
        seconds);
}

void PlayerHelperWindow::ShowTipLivesIsMissing() {
    ShowFor(livesIsMissingTip, livesIsMissingTipDuration, livesPending_);
}

void PlayerHelperWindow::ShowTipMapIsOccupied() {
    ShowFor(mapIsOccupiedTip, mapIsOccupiedTipDuration, mapPending_);
}

void PlayerHelperWindow::ShowTipWarehouseIsFull(MetaWorld::ObjectType warehouse) {
    if (engine::Text* text = warehouseTipText.Get()) {
        switch (warehouse) {
            case MetaWorld::ObjectType::CoinsWarehouse:
            case MetaWorld::ObjectType::Coin:
                text->SetText(coinWarehouseIsFull);
                break;
            case MetaWorld::ObjectType::Wood:
                text->SetText(woodWarehouseIsFull);
                break;
            default:
                text->SetText("Warehouse is full");
                break;
        }
    }
    ShowFor(warehouseIsFullTip, warehouseIsFullTipDuration, warehousePending_);
}

void PlayerHelperWindow::ShowTipSaveFailed() {
    ShowFor(saveFailedTip, saveFailedTipDuration, saveFailedPending_);
}

}  // namespace GUIManager
