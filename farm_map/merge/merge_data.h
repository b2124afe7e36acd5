#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "farm_map/merge/i_mergeable.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld::MergeSystem {

// One merge rule: `requiredAmountToMerge` equal items of a kind and level give items of `spawnLevel`.
struct MergeableData {
    MergeableData() = default;
    explicit MergeableData(ObjectType type) : requiredItemType(type) {}

    ObjectType requiredItemType = ObjectType::Trash;
    int requiredLevel = 0;
    int spawnLevel = 0;
    int requiredAmountToMerge = 3;  // items; default 3
};

// The merge rules, the data asset "MergeData". Only kinds and levels with a rule merge.
//
// JSON: { "data": [ { "requiredItemType": "AgriculturalCrops", "requiredLevel": 1, "spawnLevel": 2,
//                     "requiredAmountToMerge": 3 }, ... ] }
// Kinds by member name; a missing field keeps the default above; a rule with a bad kind is dropped
// with a warning.
class MergeData {
  public:
    [[nodiscard]] static MergeData FromJson(const nlohmann::json& asset);

    [[nodiscard]] const std::vector<MergeableData>& Data() const { return data; }
    // The first rule of the item's kind and level, or null. Valid while the rules are not changed.
    [[nodiscard]] const MergeableData* GetMergeableData(const IMergeable& mergeable) const;
    // Removes the first rule equal to the given one; false when there is none.
    bool RemoveItem(const MergeableData& item);

    std::vector<MergeableData> data;
};

}  // namespace MetaWorld::MergeSystem
