// The chests won in puzzle levels coming onto the farm when it loads: as many as there is room for,
// each record deleted only once its chest stands on the saved map, the others at a later start.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/puzzle_handoff/settings_chests.h"
#include "farm_map/save/container_item_data.h"
#include "tests/support/farm_scene.h"

namespace {

using Chests::ChestsDatabase;
using Chests::RewardInfo;
using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

class FarmChestsTest : public engine::test::WorldTest {
  protected:
    // The farm's free cells, as a save holding one decoration leaves them.
    std::vector<engine::Vector2Int> FreeCells() {
        std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{SavedItem(ObjectType::Decor, 1, {11, 11})};
        std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
        EXPECT_NE(farm, nullptr);
        std::vector<engine::Vector2Int> cells;
        const auto* map = engine::FindObjectOfType<MetaWorld::WorldTilemapMeta>();
        for (const MetaWorld::MetaWorldTile* tile :
             map != nullptr ? map->Tiles() : std::vector<MetaWorld::MetaWorldTile*>{}) {
            if (tile->Interactable() && !tile->IsOccupied() && !tile->IsLocked()) {
                cells.push_back(tile->PositionOnTilemap());
            }
        }
        farm.reset();
        Restart();
        return cells;
    }

    // The farm loaded on a save of decorations on all free cells but `room` of them, after 1 s.
    std::unique_ptr<Farm> LoadWithRoomFor(std::size_t room) {
        std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{SavedItem(ObjectType::Decor, 1, {11, 11})};
        for (std::size_t i = room; i < free_.size(); ++i) {
            saved.push_back(SavedItem(ObjectType::Decor, 1, free_[i]));
        }
        std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
        EXPECT_NE(farm, nullptr);
        RunFor(1.5);
        return farm;
    }

    static std::vector<const MetaWorld::GridItem*> ChestsOn(const Farm& farm) {
        std::vector<const MetaWorld::GridItem*> chests;
        for (const auto* item : farm.Items()) {
            const MetaWorld::GridItem* grid = item->GridItem();
            if (grid != nullptr && grid->ItemType() == ObjectType::Chest) {
                chests.push_back(grid);
            }
        }
        return chests;
    }

    static std::string Record(ObjectType type) {
        const std::vector<RewardInfo> rewards{RewardInfo(1, type, ObjectSort::None, 1, 0)};
        return ChestsDatabase::CreateChest(rewards).value_or("");
    }

    std::vector<engine::Vector2Int> free_;
};

TEST_F(FarmChestsTest, ChestsComeAsRoomAllowsAndTheRestAtALaterStart) {
    free_ = FreeCells();
    ASSERT_GT(free_.size(), 3u);
    const std::string first = Record(ObjectType::FruitTree);
    const std::string second = Record(ObjectType::Berries);
    const std::string third = Record(ObjectType::Seed);
    ASSERT_TRUE(engine::Preferences::Save());

    std::unique_ptr<Farm> farm = LoadWithRoomFor(2);
    std::vector<const MetaWorld::GridItem*> chests = ChestsOn(*farm);
    ASSERT_EQ(chests.size(), 2u);
    // Each chest holds its record's items and carries its record's id.
    const auto contents = chests[0]->ItemData();
    EXPECT_EQ(contents->Guid(), ChestsDatabase::IdOf(first));
    const auto* record = dynamic_cast<const SaveSystem::ContainerItemData*>(contents.get());
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->items.size(), 1u);
    EXPECT_EQ(record->items[0]->itemType, ObjectType::FruitTree);
    EXPECT_EQ(ChestsDatabase::GetListChests(), (std::vector<std::string>{third}));

    // The next start, with room again: the third comes, once.
    farm.reset();
    Restart();
    farm = LoadWithRoomFor(1);
    chests = ChestsOn(*farm);
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->ItemData()->Guid(), ChestsDatabase::IdOf(third));
    EXPECT_TRUE(ChestsDatabase::GetListChests().empty());
}

TEST_F(FarmChestsTest, AChestWithoutRoomKeepsItsRecord) {
    free_ = FreeCells();
    const std::string only = Record(ObjectType::FruitTree);
    ASSERT_TRUE(engine::Preferences::Save());
    std::unique_ptr<Farm> farm = LoadWithRoomFor(0);
    EXPECT_TRUE(ChestsOn(*farm).empty());
    EXPECT_EQ(ChestsDatabase::GetListChests(), (std::vector<std::string>{only}));
    EXPECT_GE(farm->window->mapIsOccupied, 1);
}

TEST_F(FarmChestsTest, AChestTheSavedMapAlreadyHoldsIsNotPlacedAgain) {
    free_ = FreeCells();
    const std::string key = Record(ObjectType::FruitTree);
    ASSERT_TRUE(engine::Preferences::Save());
    // The game stopped after the map with the chest was written, before the record went.
    auto chest = std::static_pointer_cast<SaveSystem::ContainerItemData>(
        SavedItem(ObjectType::Chest, 1, free_[0], ObjectSort::None,
                  {std::make_shared<SaveSystem::ObjectData>(ObjectType::FruitTree, ObjectSort::None, 1)}));
    chest->SetGuid(ChestsDatabase::IdOf(key));
    std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{chest};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    RunFor(1.5);
    EXPECT_EQ(ChestsOn(*farm).size(), 1u);
    EXPECT_TRUE(ChestsDatabase::GetListChests().empty());
}

}  // namespace
