#pragma once

#include <memory>
#include <span>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/drag/drag_size.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/object_data.h"
#include "farm_map/services/player_helper_window.h"

namespace MetaWorld {

class GridItem;

// The room checks asked before anything is put on the map, with the player's tip when there is no
// room, and the other tips of the player helper window.
//
// Several footprints are packed greedily in list order: an early one can take room that a later,
// larger one needed even where another arrangement would fit them all.
class MapPlayerHelper final : public engine::Component {
  public:
    using Records = std::span<const std::shared_ptr<SaveSystem::ObjectData>>;

    // --- Scene data: the window; without it the scene's is found at the first tip.
    void SetHelperWindow(Services::IPlayerHelperWindow* window) { helperWindow_ = window; }

    // --- Room checks (the tip shows on a refusal when showTip)
    [[nodiscard]] bool CanSpawnObject(Map2DragNDrop::DragSize dragSize, bool showTip);
    [[nodiscard]] bool CanSpawnObject(ObjectType type, ObjectSort sort, int level, bool showTip);
    [[nodiscard]] bool CanSpawnObject(const SaveSystem::ObjectData& objectData, bool showTip);
    // Every record at once; `includeAreas` count as free (cells about to be cleared).
    [[nodiscard]] bool CanSpawnObjects(Records objectsData, std::span<MetaWorldTile* const> includeAreas,
                                       bool showTip);
    [[nodiscard]] bool CanSpawnObjects(Records objectsData, bool showTip);
    // How many of the records find room together; the tip when none does.
    [[nodiscard]] int CountCanSpawnObjects(Records objectsData, bool showTip);
    // Whether a container's contents fit once it has left its own cells; true without a container.
    [[nodiscard]] static bool CanSpawnContainer(const SaveSystem::ContainerItemData* containerData,
                                                const GridItem* selfItem);

    // --- Tips of the player helper window (nothing without one)
    void ShowTipMapIsOccupied();
    void ShowTipLivesMissing();
    void ShowTipWarehouseIsFull(ObjectType warehouse);
    // The notice of saves that fail, once for each run of failures (SaveSystemAdapter), when the
    // scene has a window to show it in.
    void ShowTipSaveFailed();

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] Services::IPlayerHelperWindow* Window();
    // The window, with one warning in the log the first time there is none.
    [[nodiscard]] Services::IPlayerHelperWindow* WindowForTip();

    engine::Ref<Services::IPlayerHelperWindow> helperWindow_;
    bool missingWindowLogged_ = false;

    engine::Subscription onSavesFailing_;
};

}  // namespace MetaWorld
