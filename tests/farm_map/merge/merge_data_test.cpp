/*
 * Parses merge rules from JSON that is partly bad, then looks them up with a minimal mergeable
 * item carrying just a kind and a level. Both must match a rule exactly, and no match gives null.
 */
#include "farm_map/merge/merge_data.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace {

using MetaWorld::ObjectType;
using MetaWorld::MergeSystem::MergeData;

struct Item final : MetaWorld::MergeSystem::IMergeable {
    Item(ObjectType itemType, int itemLevel) : type(itemType), level(itemLevel) {}
    int Level() const override { return level; }
    ObjectType ItemType() const override { return type; }
    ObjectType type;
    int level;
};

TEST(MergeDataTest, FindsTheFirstRuleOfTheKindAndLevel) {
    // The capture has to exist before the parsing, which is when the warnings are logged.
    engine::LogCapture log;
    const MergeData rules = MergeData::FromJson(nlohmann::json::parse(R"({"data": [
        {"requiredItemType": "AgriculturalCrops", "requiredLevel": 1, "spawnLevel": 2},
        {"requiredItemType": "AgriculturalCrops", "requiredLevel": 1, "spawnLevel": 9, "requiredAmountToMerge": 5},
        {"requiredItemType": "NoSuchKind", "requiredLevel": 2},
        {"requiredLevel": 2},
        {"requiredItemType": "Trash", "requiredLevel": "two"}
    ]})"));
    // The unknown kind and the missing kind each cost the whole rule, while the unreadable level
    // costs only that field. Five entries therefore leave three rules.
    ASSERT_EQ(rules.Data().size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);

    const auto* rule = rules.GetMergeableData(Item(ObjectType::AgriculturalCrops, 1));
    ASSERT_NE(rule, nullptr);
    // Both crop rules match, and the earlier one wins over the one with spawnLevel 9.
    EXPECT_EQ(rule->spawnLevel, 2);
    EXPECT_EQ(rule->requiredAmountToMerge, 3);  // the default
    EXPECT_EQ(rules.GetMergeableData(Item(ObjectType::AgriculturalCrops, 2)), nullptr);
    EXPECT_EQ(rules.GetMergeableData(Item(ObjectType::Coin, 1)), nullptr);
    // The bad level was dropped, so the trash rule is for level 0.
    EXPECT_NE(rules.GetMergeableData(Item(ObjectType::Trash, 0)), nullptr);
}

}  // namespace
