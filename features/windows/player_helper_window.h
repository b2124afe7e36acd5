#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "farm_map/services/player_helper_window.h"

namespace GUIManager {

// The farm's timed tips: no lives left for a puzzle level, no room on the map, a full warehouse, a save
// that failed. Each tip shows for its duration of game time.
class PlayerHelperWindow final : public MetaWorld::Services::IPlayerHelperWindow {
  public:
    void ShowTipMapIsOccupied() override;
    void ShowTipLivesIsMissing() override;
    void ShowTipWarehouseIsFull(MetaWorld::ObjectType warehouse) override;
    void ShowTipSaveFailed() override;

    void ShowLivesIsMissing() { SetShown(livesIsMissingTip, true); }
    void HideLivesIsMissing() { SetShown(livesIsMissingTip, false); }
    void ShowMapIsOccupied() { SetShown(mapIsOccupiedTip, true); }
    void HideMapIsOccupied() { SetShown(mapIsOccupiedTip, false); }
    void ShowWarehouseIsFull() { SetShown(warehouseIsFullTip, true); }
    void HideWarehouseIsFull() { SetShown(warehouseIsFullTip, false); }

    engine::Ref<engine::GameObject> livesIsMissingTip;
    float livesIsMissingTipDuration = 3.0f;
    engine::Ref<engine::GameObject> mapIsOccupiedTip;
    float mapIsOccupiedTipDuration = 3.0f;
    engine::Ref<engine::GameObject> warehouseIsFullTip;
    float warehouseIsFullTipDuration = 3.0f;
    engine::Ref<engine::Text> warehouseTipText;
    std::string coinWarehouseIsFull = "The coin warehouse is full";
    std::string woodWarehouseIsFull = "The wood warehouse is full";
    engine::Ref<engine::GameObject> saveFailedTip;
    float saveFailedTipDuration = 5.0f;

  private:
    static void SetShown(const engine::Ref<engine::GameObject>& tip, bool shown);
    // Shows the tip and hides it after `seconds`; a tip shown again stays its full time.
    void ShowFor(const engine::Ref<engine::GameObject>& tip, float seconds, engine::InvokeHandle& pending);

    engine::InvokeHandle livesPending_;
    engine::InvokeHandle mapPending_;
    engine::InvokeHandle warehousePending_;
    engine::InvokeHandle saveFailedPending_;
};

}  // namespace GUIManager
