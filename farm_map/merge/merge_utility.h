#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "farm_map/save/grid_item_meta_data.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// One row of a "how many at once" table: `count` items, chosen in `probability` percent of the draws.
struct ProbabilityCounts {
    int count = 0;
    int probability = 0;  // percent
};

// The history of the kinds seen on the map, and the weighted and uniform random picks of the farm.
class MergeUtility {
  public:
    // --- Kinds seen on the map (the save game's history records)
    // The highest level of that kind and sort that has stood on the map; 0 when none has.
    [[nodiscard]] static int GetMetaObjectOpenLevel(ObjectType type, ObjectSort sort);
    // The history records of that kind, sort and level that have stood on the map.
    [[nodiscard]] static std::vector<std::shared_ptr<SaveSystem::GridItemMetaData>> GetMetaObject(
        const SaveSystem::ObjectData& objectData);
    // The history records of that kind, any sort and level, that have stood on the map.
    [[nodiscard]] static std::vector<std::shared_ptr<SaveSystem::GridItemMetaData>> GetMetaObject(
        ObjectType type);

    // "Stage {0}" with the level.
    [[nodiscard]] static std::string FormatStage(int level);

    // --- Weighted picks
    // The weights are percentages. An index is drawn in proportion to its weight; when the weights add
    // up to less than 100, the rest of the draws find nothing (-1). Weights of 0 or less are never
    // drawn; a list adding up to more than 100 is drawn in proportion over its whole sum.
    [[nodiscard]] static int GetIndexProbability(std::span<const int> weights);
    // The `count` of a row drawn in proportion to its `probability`, as above; -1 when nothing is drawn.
    [[nodiscard]] static int GetIndexProbability(std::span<const ProbabilityCounts> rows);

    // --- Uniform picks over an enumeration's real members
    [[nodiscard]] static std::span<const ObjectType> AllMembers(ObjectType);
    [[nodiscard]] static std::span<const ObjectSort> AllMembers(ObjectSort);
    [[nodiscard]] static std::span<const Currency> AllMembers(Currency);

    // Any member of T, each as likely as the others.
    template <class T>
    [[nodiscard]] static T RandomEnumValue() {
        return RandomEnumValue(AllMembers(T{}));
    }
    // One of the given members, each as likely as the others; T{} for none.
    template <class T>
    [[nodiscard]] static T RandomEnumValue(std::span<const T> members) {
        if (members.empty()) {
            return T{};
        }
        return members[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(members.size())))];
    }
};

}  // namespace MetaWorld
