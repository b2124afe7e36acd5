#pragma once

#include <functional>

#include "engine/events/subscription.h"
#include "farm_map/merge/merge_info.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld::Services {

// The kind, sort and level of the map item an event is about.
struct MapItemInfo {
    ObjectType type = ObjectType::None;
    ObjectSort sort = ObjectSort::None;
    int level = 0;
};

// What the player does on the farm map, as the layers above hear it (the tasks count these). Each
// call subscribes to the map's own event; the subscription ends when the returned handle goes.
class MapEvents {
  public:
    using ItemListener = std::function<void(const MapItemInfo&)>;

    // After every merge on the map (and in the animal catalogue).
    [[nodiscard]] static engine::Subscription OnMerge(
        std::function<void(const MergeSystem::MergeInfo&)> listener);
    // A shop purchase became a map item: the bought kind, sort and stage.
    [[nodiscard]] static engine::Subscription OnStoreBuy(ItemListener listener);
    // The player collected a resource item.
    [[nodiscard]] static engine::Subscription OnResourcePick(ItemListener listener);
    // A container spawned its contents after a tap: the container's kind and level.
    [[nodiscard]] static engine::Subscription OnSpawnContainerData(ItemListener listener);
    // A map item was harvested, and a harvested item was destroyed.
    [[nodiscard]] static engine::Subscription OnHarvest(ItemListener listener);
    [[nodiscard]] static engine::Subscription OnDestroyHarvested(ItemListener listener);
    // A draggable item newly placed on the grid (not one restored from the save game).
    [[nodiscard]] static engine::Subscription OnAddNewDragNDrop(ItemListener listener);
    // A region was revealed; a cell lock opened.
    [[nodiscard]] static engine::Subscription OnUnlockRegion(std::function<void()> listener);
    [[nodiscard]] static engine::Subscription OnUnlockCell(std::function<void()> listener);

    // The cell locks open on the whole map; 0 while no farm runs.
    [[nodiscard]] static int CountOfUnlockedCells();
};

}  // namespace MetaWorld::Services
