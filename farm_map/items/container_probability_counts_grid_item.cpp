/*
 * Releases a batch per use: a count is drawn, then that many contents, and the map is asked about
 * room for them all before the first is created. Only past that check is a use spent, one for the
 * whole batch.
 */
#include "farm_map/items/container_probability_counts_grid_item.h"

#include "engine/platform/log.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {

bool ContainerProbabilityCountsGridItem::SpawnContainerData() {
    const int count = MergeUtility::GetIndexProbability(probabilityCounts2);
    spawnItems.clear();
    for (int i = 0; i < count; ++i) {
        if (containerData == nullptr) {
            SelfDestroy();
            engine::Log::Error("Container is empty!");
            return false;
        }
        // A draw that finds nothing is skipped, so a count of 3 may yield 2 items.
        if (std::shared_ptr<SaveSystem::ObjectData> item = DrawItem()) {
            spawnItems.push_back(std::move(item));
        }
    }
    if (spawnItems.empty()) {
        return false;
    }
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr || !map->CanSpawnObjects(spawnItems, true)) {
        return false;
    }
    for (const std::shared_ptr<SaveSystem::ObjectData>& item : spawnItems) {
        (void)SpawnItem(*item);
    }
    CheckDestroy();
    RaiseOnSpawnContainerData(*this);
    if (countTaps > 0) {
        SetIdleParticlesActive(true);
    }
    return true;
}

}  // namespace MetaWorld
