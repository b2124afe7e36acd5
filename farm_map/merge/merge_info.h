#pragma once

#include "engine/math/vector3.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld::MergeSystem {

// What a merge is about: the argument of OnBeforeMerge and OnMerge.
class MergeInfo final {
  public:
    // Type, sort and level are those of the merged items.
    [[nodiscard]] bool IsEqualsMerging(const SaveSystem::ObjectData& objectData) const {
        return objectData.itemType == ItemType && objectData.itemSort == ItemSort &&
               objectData.level == Level;
    }
    // Type and sort are those of the merged items, the level that of the results.
    [[nodiscard]] bool IsEqualsSpawning(const SaveSystem::ObjectData& objectData) const {
        return objectData.itemType == ItemType && objectData.itemSort == ItemSort &&
               objectData.level == SpawnLevel;
    }

    int Amount = 0;                          // results spawned
    ObjectSort ItemSort = ObjectSort::None;  // of the merged items
    ObjectType ItemType = ObjectType::None;
    int LeftCount = 0;         // items given back at the old level
    int Level = 0;             // of the merged items
    int MergingCount = 0;      // items in the group
    engine::Vector3 Position;  // the dragged item's contact point when the record was made, z 0
    int SpawnLevel = 0;        // the rule's result level
};

}  // namespace MetaWorld::MergeSystem
