/*
 * Loads the merge rules from JSON and finds them by kind and level in a linear search. Rules stay
 * in file order, duplicates included, and the first match wins, so a second rule for the same kind
 * and level has no effect on lookups until the first is removed.
 */
#include "farm_map/merge/merge_data.h"

#include <algorithm>

#include "farm_map/data/asset_reader.h"

namespace MetaWorld::MergeSystem {

MergeData MergeData::FromJson(const nlohmann::json& asset) {
    const AssetReader reader("MergeData");
    MergeData rules;
    for (const nlohmann::json& row : reader.Rows(asset, "data")) {
        MergeableData rule;
        if (!reader.ReadRequired(row, "requiredItemType", rule.requiredItemType)) {
            // Without a readable kind the rule would pass as one for Trash, the default.
            continue;
        }
        (void)reader.Read(row, "requiredLevel", rule.requiredLevel);
        (void)reader.Read(row, "spawnLevel", rule.spawnLevel);
        (void)reader.Read(row, "requiredAmountToMerge", rule.requiredAmountToMerge);
        rules.data.push_back(rule);
    }
    return rules;
}

const MergeableData* MergeData::GetMergeableData(const IMergeable& mergeable) const {
    const auto found = std::find_if(data.begin(), data.end(), [&](const MergeableData& rule) {
        return rule.requiredLevel == mergeable.Level() && rule.requiredItemType == mergeable.ItemType();
    });
    return found == data.end() ? nullptr : &*found;
}

// All four fields must match: a rule that differs only in its amount stays.
bool MergeData::RemoveItem(const MergeableData& item) {
    const auto found = std::find_if(data.begin(), data.end(), [&](const MergeableData& rule) {
        return rule.requiredItemType == item.requiredItemType && rule.requiredLevel == item.requiredLevel &&
               rule.spawnLevel == item.spawnLevel && rule.requiredAmountToMerge == item.requiredAmountToMerge;
    });
    if (found == data.end()) {
        return false;
    }
    data.erase(found);
    return true;
}

}  // namespace MetaWorld::MergeSystem
