#include "farm_map/items/container_grid_item.h"

#include <algorithm>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "farm_map/items/spawn_records.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/animal_creator.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

engine::Event<ContainerGridItem&>& ContainerGridItem::onSpawnContainerData() {
    static engine::PerWorld<engine::Event<ContainerGridItem&>> event("OnSpawnContainerData");
    return *event;
}

namespace {

bool HoldsNothing(const SaveSystem::ContainerItemData& record) {
    return std::ranges::none_of(record.items, [](const auto& item) { return item != nullptr; });
}

}  // namespace

void ContainerGridItem::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                                 const SpawnPrefs* /*spawnPrefs*/) {
    if (auto record = std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(saveData)) {
        // A record that names no contents of its own holds the template's: a starter record, a
        // reward or an older save that wrote its container empty would otherwise open into nothing.
        // The record itself is filled, so that the mended contents reach the save.
        if (containerData != nullptr && containerData != record && HoldsNothing(*record) &&
            !HoldsNothing(*containerData)) {
            record->items = SaveSystem::ContainerItemData::CopyOf(*containerData)->items;
        }
        containerData = std::move(record);
        GridItem::OnCreate(containerData, isNew, nullptr);
        return;
    }
    // A record without contents: the item keeps it, and holds copies of the template's contents in a
    // container record of its own, which is what it saves.
    containerData = containerData != nullptr ? SaveSystem::ContainerItemData::CopyOf(*containerData)
                                             : std::make_shared<SaveSystem::ContainerItemData>();
    GridItem::OnCreate(std::move(saveData), isNew, nullptr);
    SyncContainerRecord();
}

void ContainerGridItem::SyncContainerRecord() {
    const std::shared_ptr<SaveSystem::AreaItemData>& item = ItemData();
    if (item == nullptr || containerData == nullptr || item == containerData) {
        return;
    }
    containerData->itemType = item->itemType;
    containerData->itemSort = item->itemSort;
    containerData->level = item->level;
    containerData->SetGuid(item->Guid());
    containerData->metaData = item->metaData;
    containerData->gridPosition = item->gridPosition;
    containerData->additionalData = item->additionalData;
}

std::shared_ptr<SaveSystem::ISaveData> ContainerGridItem::ObjectState() {
    (void)GridItem::ObjectState();
    SyncContainerRecord();
    return containerData;
}

void ContainerGridItem::OnTapRelease() {
    GridItem::OnTapRelease();
    (void)SpawnContainerData();
}

bool ContainerGridItem::SpawnContainerData() {
    if (containerData == nullptr) {
        // Checked before the container goes, so that broken data loses nothing.
        engine::Log::Error("Container is empty!");
        return false;
    }
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        engine::Log::Error("No map to check a container's room on");
        return false;
    }
    if (!map->CanSpawnContainer(containerData.get(), this)) {
        return false;
    }
    // Its cells are free from here on; its position is still read below.
    const std::shared_ptr<SaveSystem::ContainerItemData> contents = containerData;
    SelfDestroy();
    for (const std::shared_ptr<SaveSystem::ObjectData>& item : contents->items) {
        if (item != nullptr) {
            (void)SpawnContent(*item);
        }
    }
    RaiseOnSpawnContainerData(*this);
    return true;
}

bool ContainerGridItem::SpawnContent(const SaveSystem::ObjectData& item) {
    if (MergeEnumUtility::IsAnimal(item.itemType)) {
        return Services::AnimalCreator::CreateAnimal(item.itemType, item.level, item.itemSort,
                                                     RootPosition());
    }
    const auto record = SpawnRecords::GetSpawnData(item);
    if (record == nullptr) {
        return false;
    }
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        engine::Log::Error("No map to put an item on");
        return false;
    }
    const SpawnPrefs prefs(record, SpawnPositionMode::WorldPosition, false, SpawnFromMode::Container,
                           SpawnMoveMode::Default, {});
    return map->InstantiateAreaItemOnPosition(record, RootPosition(), true, false, &prefs);
}

}  // namespace MetaWorld
