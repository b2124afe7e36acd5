#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/object_data.h"

namespace MetaWorld {

// What a merge of a template's items yields besides (or instead of) the next level.
struct AdditionalSpawnData {
    bool spawnItemsOnMerge = false;  // the merge also yields `itemsToSpawn`
    bool stopToGrow = false;         // the merge yields no next-level item
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> itemsToSpawn;
};

}  // namespace MetaWorld
