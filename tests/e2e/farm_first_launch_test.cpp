// The farm as a new player meets it: the starter containers of a first launch hold what their
// templates hold, so the chest's tap leaves its contents on the farm, the trash gives an item at each
// of its three taps, and the thistles' merge gives their contents; and an older save whose containers
// were written empty is mended as it loads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/items/container_grid_item.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/save_codec.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "tests/support/farm_scene.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Vector2Int;
using hayloft::testing::Farm;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// The starter items' cells (the farm scene's first launch).
constexpr Vector2Int kChest{15, 16};
constexpr Vector2Int kTrash{14, 16};
constexpr Vector2Int kThistles[] = {{16, 13}, {17, 13}, {17, 14}};

// How many items of each "Kind level" stand on the farm.
std::map<std::string, int> Counts(const Farm& farm) {
    std::map<std::string, int> counts;
    for (const auto* dragNDrop : farm.Items()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        ++counts[MetaWorld::ToString(item->ItemType()) + " " + std::to_string(item->Level())];
    }
    return counts;
}

// What `after` has more of than `before`, and what it has fewer of (negative).
std::map<std::string, int> Change(const std::map<std::string, int>& before,
                                  const std::map<std::string, int>& after) {
    std::map<std::string, int> change = after;
    for (const auto& [kind, count] : before) {
        change[kind] -= count;
    }
    std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
    return change;
}

// A container record as an older game wrote it: no contents.
std::shared_ptr<SaveSystem::ContainerItemData> EmptyContainer(ObjectType type, Vector2Int cell,
                                                              const std::string& guid) {
    auto record = std::make_shared<SaveSystem::ContainerItemData>();
    record->itemType = type;
    record->itemSort = ObjectSort::None;
    record->level = 1;
    record->SetGridPosition({cell.x, cell.y});
    record->SetGuid(guid);
    return record;
}

class FarmFirstLaunchTest : public engine::test::WorldTest {
  protected:
    void Tap(Farm& farm, Vector2Int cell) {
        farm.Down(farm.CellCentre(cell));
        farm.Up(farm.CellCentre(cell));
        RunFor(1.0);  // the released items glide to their cells
    }

    // The three starter containers opened as a player opens them, each checked for what it gave.
    void OpenTheStarterContainers(Farm& farm) {
        // The chest: everything it holds at one tap.
        ASSERT_NE(farm.ItemOn(kChest), nullptr);
        std::map<std::string, int> before = Counts(farm);
        Tap(farm, kChest);
        EXPECT_EQ(Change(before, Counts(farm)),
                  (std::map<std::string, int>{{"Chest 1", -1}, {"Coin 1", 1}, {"Wood 1", 1}}));

        // The trash: one coin or seed at each of its three taps, and gone at the third.
        for (int tap = 1; tap <= 3; ++tap) {
            SCOPED_TRACE("trash tap " + std::to_string(tap));
            ASSERT_NE(farm.ItemOn(kTrash), nullptr);
            before = Counts(farm);
            Tap(farm, kTrash);
            std::map<std::string, int> change = Change(before, Counts(farm));
            EXPECT_EQ(change["Coin 1"] + change["Seed 1"], 1);
            EXPECT_EQ(change.erase("Trash 1"), tap == 3 ? 1u : 0u);
        }
        EXPECT_EQ(Counts(farm).count("Trash 1"), 0u);

        // The thistles: the third dropped beside the first, over it, and the three merge into the
        // dragged one's contents, a seed.
        before = Counts(farm);
        farm.DragCell(kThistles[2], {16, 14});
        RunFor(1.0);
        EXPECT_EQ(Change(before, Counts(farm)),
                  (std::map<std::string, int>{{"Seed 1", 1}, {"Thistle 1", -3}}));
        EXPECT_THAT(hayloft::testing::GridInvariantViolations(farm.grid()), ::testing::IsEmpty());
    }
};

TEST_F(FarmFirstLaunchTest, TheStarterContainersGiveWhatTheirTemplatesHold) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    // Each starter container holds its template's contents from the start, and they are saved.
    for (const Vector2Int cell : {kChest, kTrash, kThistles[0]}) {
        auto* container = dynamic_cast<MetaWorld::ContainerGridItem*>(farm->ItemOn(cell)->GridItem());
        ASSERT_NE(container, nullptr);
        EXPECT_FALSE(container->GetContainerItemData()->items.empty());
    }
    OpenTheStarterContainers(*farm);
}

TEST_F(FarmFirstLaunchTest, AnOldSaveWithEmptyContainersIsMendedAsItLoads) {
    // What an older game saved of its first launch: the containers with no contents.
    SaveSystem::GameData old;
    old.SetAreaItemsData({EmptyContainer(ObjectType::Chest, kChest, "chest"),
                          EmptyContainer(ObjectType::Trash, kTrash, "trash"),
                          EmptyContainer(ObjectType::Thistle, kThistles[0], "thistle-1"),
                          EmptyContainer(ObjectType::Thistle, kThistles[1], "thistle-2"),
                          EmptyContainer(ObjectType::Thistle, kThistles[2], "thistle-3")});
    hayloft::testing::WriteBytes(SaveSystem::SaveSystemCore::GetDataFullPath(),
                                 SaveSystem::EncodeGameData(old));

    std::unique_ptr<Farm> farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(farm->Items().size(), 5u);
    // The next save writes the contents the farm gave them.
    ASSERT_TRUE(farm->adapter().SaveGame());
    const auto saved = SaveSystem::SaveSystemCore::LoadData();
    ASSERT_NE(saved, nullptr);
    for (const auto& record : saved->AreaItemsData()) {
        const auto container = std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(record);
        ASSERT_NE(container, nullptr);
        EXPECT_FALSE(container->items.empty()) << container->Guid();
    }
    OpenTheStarterContainers(*farm);
}

}  // namespace
