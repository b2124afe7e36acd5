/*
 * Draws one content by percentage per use and releases it at the container, counting uses down
 * until the container goes. A use runs as draw, room check, CheckDestroy, SpawnItem, and an exit
 * before CheckDestroy leaves the count untouched. The count outlives a session through the
 * record's extra data, read in OnCreate and written in ObjectState.
 */
#include "farm_map/items/container_probability_grid_item.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "farm_map/items/spawn_records.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

void ContainerProbabilityGridItem::OnCreate(std::shared_ptr<SaveSystem::ISaveData> saveData, bool isNew,
                                            const SpawnPrefs* spawnPrefs) {
    ContainerGridItem::OnCreate(saveData, isNew, spawnPrefs);
    const auto* record = dynamic_cast<const SaveSystem::AreaItemData*>(saveData.get());
    if (const auto* uses =
            record == nullptr ? nullptr
                              : dynamic_cast<const ContainerProbabilityData*>(record->additionalData.get())) {
        countTaps = uses->tapsCount;
    }
}

std::shared_ptr<SaveSystem::ISaveData> ContainerProbabilityGridItem::ObjectState() {
    // The base call comes first because its SyncContainerRecord can copy the item's additionalData
    // over the container record's, which would replace a count written earlier.
    std::shared_ptr<SaveSystem::ISaveData> state = ContainerGridItem::ObjectState();
    if (containerData != nullptr) {
        containerData->additionalData = std::make_shared<ContainerProbabilityData>(countTaps);
    }
    return state;
}

std::shared_ptr<SaveSystem::ObjectData> ContainerProbabilityGridItem::DrawItem() const {
    const int index = MergeUtility::GetIndexProbability(probability);
    if (containerData == nullptr || index < 0 || static_cast<size_t>(index) >= containerData->items.size()) {
        return nullptr;
    }
    // The content stays in the list, so a later use can draw it again and the indexes keep
    // matching the percentages.
    return containerData->items[static_cast<size_t>(index)];
}

bool ContainerProbabilityGridItem::SpawnContainerData() {
    if (containerData == nullptr) {
        SelfDestroy();
        engine::Log::Error("Container is empty!");
        return false;
    }
    const std::shared_ptr<SaveSystem::ObjectData> item = DrawItem();
    if (item == nullptr) {
        engine::Log::Warning("The draw of '" + gameObject().name() + "' found no content; no use is counted");
        return false;
    }
    if (!HasRoomFor(*item)) {
        return false;
    }
    // On the last use this removes the container before the item is made, so its cells are already
    // free; SpawnContent can still read its position.
    CheckDestroy();
    (void)SpawnItem(*item);
    RaiseOnSpawnContainerData(*this);
    return true;
}

bool ContainerProbabilityGridItem::HasRoomFor(const SaveSystem::ObjectData& item) {
    Services::IMapFacade* map = Services::MapFacade::Installed();
    return map != nullptr && map->CanSpawnObject(item, true);
}

void ContainerProbabilityGridItem::CheckDestroy() {
    // With 3 uses left, two calls leave 2 and then 1, and the third reaches 0 and ends the
    // container.
    --countTaps;
    if (countTaps <= 0) {
        onDestroyed_.Raise();
        SelfDestroy();
        SetIdleParticlesActive(false);
    }
}

bool ContainerProbabilityGridItem::SpawnItem(const SaveSystem::ObjectData& item) {
    if (SpawnRecords::GetSpawnData(item) == nullptr) {
        SelfDestroy();
        engine::Log::Error("Spawn data is empty!");
        return false;
    }
    return SpawnContent(item);
}

void ContainerProbabilityGridItem::SetIdleParticlesActive(bool active) {
    if (engine::GameObject* particles = idleParticles.Get()) {
        particles->SetActive(active);
    }
}

}  // namespace MetaWorld
