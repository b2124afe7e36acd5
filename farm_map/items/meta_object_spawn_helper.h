#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/container_item_data.h"
#include "farm_map/save/spawn_prefs.h"

namespace MetaGame {

// A reward that arrives on the farm as one container item, optionally wrapped in a level-1 chest,
// spawned in the middle of the screen (the parcel deliveries keep one per slot). The field names are
// those of the records that hold it.
class MetaObjectSpawnHelper {
  public:
    // The reward's own record.
    [[nodiscard]] const std::shared_ptr<SaveSystem::ContainerItemData>& OriginContainerItemData() const {
        return containerItemData;
    }
    // The reward, or when covering the chest holding it: made once and kept.
    [[nodiscard]] std::shared_ptr<SaveSystem::ContainerItemData> ContainerItemData();
    // The record of the item to spawn, each call a fresh one so that two spawned items never share a
    // record: a copy of the cover chest when covering, else the map's spawn record for the reward.
    // Null without a reward.
    [[nodiscard]] std::shared_ptr<SaveSystem::ISaveData> GetSpawnData();
    // Spawns the reward in the middle of the screen, when its contents fit (else the tip shows).
    // Without a spawn description a default one at the screen centre is used. False when nothing was
    // spawned, so that the caller keeps the reward for a later try.
    bool SpawnContainerData(const MetaWorld::SpawnPrefs* spawnPrefs);

    bool coverInParachute = false;
    bool moveCameraToReward = false;
    std::shared_ptr<SaveSystem::ContainerItemData> containerItemData;
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> additionalItems;  // not read here

  private:
    std::shared_ptr<SaveSystem::ContainerItemData> _coverContainer;
};

}  // namespace MetaGame
