/*
 * Answers questions about the kinds recorded in the save's history, draws from percentage weights
 * and lists the members of the farm's enumerations. The history queries all go through SeenRecords
 * and differ in the test they pass to it, while both weighted picks leave the draw itself to
 * WeightedRandom. The member lists feed RandomEnumValue in the header.
 */
#include "farm_map/merge/merge_utility.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "farm_map/save/save_system_adapter.h"
#include "foundation/kit/weighted_random.h"

namespace MetaWorld {
namespace {

// The weights are percentages: short of 100, the rest of the draws find nothing.
constexpr int kPercent = 100;

// Scans all the records on each call. Those returned are shared with the save data, not copied, so
// a change to one changes the save.
template <class T>
std::vector<std::shared_ptr<SaveSystem::GridItemMetaData>> SeenRecords(T&& matches) {
    std::vector<std::shared_ptr<SaveSystem::GridItemMetaData>> found;
    for (const auto& entry : SaveSystem::SaveSystemAdapter::Data().ObjectMetaData()) {
        auto record = std::dynamic_pointer_cast<SaveSystem::GridItemMetaData>(entry);
        // The null checks have to come before matches, which takes a reference; they also let
        // callers read objectData without checking again.
        if (record != nullptr && record->wasInHistory && record->objectData != nullptr &&
            matches(*record->objectData)) {
            found.push_back(std::move(record));
        }
    }
    return found;
}

}  // namespace

int MergeUtility::GetMetaObjectOpenLevel(ObjectType type, ObjectSort sort) {
    int level = 0;
    for (const auto& record : SeenRecords([&](const SaveSystem::ObjectData& data) {
             return data.itemType == type && data.itemSort == sort;
         })) {
        level = std::max(level, record->objectData->level);
    }
    return level;
}

std::vector<std::shared_ptr<SaveSystem::GridItemMetaData>> MergeUtility::GetMetaObject(
    const SaveSystem::ObjectData& objectData) {
    return SeenRecords([&](const SaveSystem::ObjectData& data) { return objectData.Equals(&data); });
}

std::vector<std::shared_ptr<SaveSystem::GridItemMetaData>> MergeUtility::GetMetaObject(ObjectType type) {
    return SeenRecords([&](const SaveSystem::ObjectData& data) { return data.itemType == type; });
}

std::string MergeUtility::FormatStage(int level) {
    return "Stage " + std::to_string(level);
}

int MergeUtility::GetIndexProbability(std::span<const int> weights) {
    return Zeth::WeightedRandom::DrawIndex(weights, kPercent);
}

int MergeUtility::GetIndexProbability(std::span<const ProbabilityCounts> rows) {
    // Weights keep the order of the rows, so the index drawn also names the row. With count 1 at
    // 70 and count 2 at 20, 70% of the draws give 1, 20% give 2 and 10% give -1.
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const ProbabilityCounts& row : rows) {
        weights.push_back(row.probability);
    }
    const int index = Zeth::WeightedRandom::DrawIndex(weights, kPercent);
    return index < 0 ? -1 : rows[static_cast<std::size_t>(index)].count;
}

// The argument only selects the overload; its value is not read.
std::span<const ObjectType> MergeUtility::AllMembers(ObjectType) {
    static const auto kMembers = [] {
        std::array<ObjectType, 32> members{};
        // Relies on the members being numbered 0 to 31 without gaps. None (18) is among them, so a
        // random pick can return it.
        for (int i = 0; i < 32; ++i) {
            members[static_cast<std::size_t>(i)] = static_cast<ObjectType>(i);
        }
        return members;
    }();
    return kMembers;
}

std::span<const ObjectSort> MergeUtility::AllMembers(ObjectSort) {
    // Ascending as unsigned numbers: the breeds and farm animals, then None (-1).
    static const auto kMembers = [] {
        std::array<ObjectSort, 20> members{};
        for (int i = 0; i < 19; ++i) {
            members[static_cast<std::size_t>(i)] = static_cast<ObjectSort>(i);
        }
        members[19] = ObjectSort::None;
        return members;
    }();
    return kMembers;
}

std::span<const Currency> MergeUtility::AllMembers(Currency) {
    static constexpr std::array kMembers{Currency::None,     Currency::Coins, Currency::Woods,
                                         Currency::Crystals, Currency::Seeds, Currency::Stars};
    return kMembers;
}

}  // namespace MetaWorld
