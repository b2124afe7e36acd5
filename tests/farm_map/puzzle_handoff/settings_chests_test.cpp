/*
 * Checks how chest settings are read from JSON, first with a small text of good, bad and missing
 * cards, then with the data the game ships. The last test joins two sets of data: a level names
 * its chest by id, and that id must be found in the settings.
 */
#include "farm_map/puzzle_handoff/settings_chests.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "puzzle/levels/level_file.h"

namespace Chests {
namespace {

using MetaWorld::ObjectType;

class SettingsChestsTest : public engine::test::WorldTest {};

// A bad card empties only its own slot, which then has the award None, while the rest of the chest
// loads.
TEST_F(SettingsChestsTest, CardsThatWouldPayThePlayerOrNameNoItemAreEmptySlots) {
    const SettingsChests settings = SettingsChests::FromJson(nlohmann::json::parse(R"({"chests": [
        {"id": 3,
         "award1id": {"id": 1, "itemType": "FruitTree", "level": 2, "price": 5, "icon": "tree"},
         "award2id": {"id": 2, "itemType": "Coin", "level": 1, "price": -4},
         "award3id": {"id": 3, "itemType": "Spaceship", "level": 1, "price": 0},
         "award4id": {"id": 4, "itemType": "Dog", "itemSort": "Pug", "level": 1}},
        {"id": 3, "award1id": {"id": 9, "itemType": "Coin", "level": 1}}
    ]})"));
    ASSERT_EQ(settings.chests.size(), 2u);
    const ChestInfo* chest = settings.GetChestInfo(3);
    // Both chests with id 3 stay in the list, but the lookup gives the first. The pointer leads
    // into the settings' own vector, so it is good only while that lives unchanged.
    ASSERT_EQ(chest, &settings.chests.front());  // the first of that id
    EXPECT_EQ(chest->award1id.award, ObjectType::FruitTree);
    EXPECT_EQ(chest->award1id.price, 5);
    EXPECT_EQ(chest->award1id.icon, "tree");
    EXPECT_EQ(chest->award2id.award, ObjectType::None);  // a negative price
    EXPECT_EQ(chest->award3id.award, ObjectType::None);
    EXPECT_EQ(chest->award4id.sort, MetaWorld::ObjectSort::Pug);
    // A missing price counts as 0 and keeps the card, unlike the -4 above.
    EXPECT_EQ(chest->award4id.price, 0);
    EXPECT_EQ(chest->award5id.award, ObjectType::None);  // missing
    EXPECT_EQ(settings.GetChestInfo(4), nullptr);
}

TEST_F(SettingsChestsTest, TheShippedChestsLoadWithoutNegativePrices) {
    const std::optional<SettingsChests> settings = SettingsChests::Load();
    ASSERT_TRUE(settings.has_value());
    ASSERT_FALSE(settings->chests.empty());
    for (const ChestInfo& chest : settings->chests) {
        int cards = 0;
        for (const RewardInfo* reward : chest.Awards()) {
            EXPECT_GE(reward->price, 0) << "chest " << chest.id;
            cards += reward->award != ObjectType::None ? 1 : 0;
        }
        // Bad cards turn into empty slots without failing the load, so a chest could load with
        // nothing in it; the count catches that.
        EXPECT_GT(cards, 0) << "chest " << chest.id;
    }
}

TEST_F(SettingsChestsTest, EveryShippedLevelsChestIsThere) {
    const std::optional<SettingsChests> settings = SettingsChests::Load();
    ASSERT_TRUE(settings.has_value());
    const auto files =
        InGame::LevelFile::ListFolder(engine::Resources::FindDataRoot() / InGame::LevelFile::kFolder);
    // With no files the loop below would pass without checking a level.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        std::vector<InGame::LevelError> errors;
        const std::optional<InGame::LevelData> level = InGame::LevelFile::LoadFile(file, errors);
        ASSERT_TRUE(level.has_value()) << file;
        // An id of -1 passes without a lookup.
        EXPECT_TRUE(level->chestID == -1 || settings->GetChestInfo(level->chestID) != nullptr)
            << file << ": no chest " << level->chestID;
    }
}

}  // namespace
}  // namespace Chests
