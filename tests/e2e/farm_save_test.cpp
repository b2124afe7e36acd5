// The farm's start, save and restore across a restart of the game: everything played on the map comes
// back on its cell with its record, and a first launch's starter items reach the file at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "engine/testing/world_test.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/items/container_probability_grid_item.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "features/windows/player_helper_window.h"
#include "tests/support/farm_scene.h"
#include "tests/support/grid_invariants.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::GridInvariantViolations;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectType;
using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;
using ::testing::IsEmpty;

// Every item on the map by its id: its class of record, kind, cell and (for trash) uses left.
std::map<std::string, std::string> Snapshot(const Farm& farm) {
    std::map<std::string, std::string> items;
    for (const auto* dragNDrop : farm.Items()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        const auto state = std::dynamic_pointer_cast<SaveSystem::AreaItemData>(
            const_cast<MetaWorld::GridItem*>(item)->ObjectState());
        std::string text = std::string(state->ClassName()) + " " + state->ToString() + " at " +
                           std::to_string(item->HoldPosition().gridPosition.x) + "," +
                           std::to_string(item->HoldPosition().gridPosition.y);
        if (const auto* trash = dynamic_cast<const MetaWorld::ContainerProbabilityGridItem*>(item)) {
            text += " uses " + std::to_string(trash->CountTaps());
        }
        items[state->Guid()] = text;
    }
    return items;
}

class FarmSaveTest : public engine::test::WorldTest {
  protected:
    // Ends the game and starts it again on the same data folder, as a new process: nothing is kept
    // in memory.
    std::unique_ptr<Farm> RestartGame() {
        Restart();
        return Farm::Load(harness());
    }
};

TEST_F(FarmSaveTest, WhatWasPlayedComesBackOnItsCellsAfterARestart) {
    const Records saved{SavedItem(ObjectType::AgriculturalCrops, 1, {10, 10}),
                        SavedItem(ObjectType::AgriculturalCrops, 1, {11, 10}),
                        SavedItem(ObjectType::AgriculturalCrops, 1, {12, 10}),
                        SavedItem(ObjectType::Wood, 1, {10, 14}),
                        SavedItem(ObjectType::Wood, 1, {12, 14}),
                        SavedItem(ObjectType::Trash, 1, {14, 12})};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    farm->DragCell({12, 10}, {10, 10});  // merged
    farm->DragCell({12, 14}, {12, 16});  // moved
    farm->Down(farm->CellCentre({14, 12}));
    farm->Up(farm->CellCentre({14, 12}));  // a use of the trash: one item out
    RunFor(1.0);
    ASSERT_NE(farm->ItemOn({10, 10}), nullptr);
    ASSERT_EQ(farm->ItemOn({10, 10})->GridItem()->Level(), 2);
    ASSERT_NE(farm->ItemOn({12, 16}), nullptr);
    const std::map<std::string, std::string> before = Snapshot(*farm);
    ASSERT_EQ(before.size(), 5u);

    world().SetApplicationFocus(false);
    farm = RestartGame();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Snapshot(*farm), before);
    EXPECT_THAT(GridInvariantViolations(farm->grid()), IsEmpty());

    // The two woods share their kind's history record with each other and with the save game.
    const auto first = farm->ItemOn({10, 14})->GridItem()->ItemData()->metaData;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(farm->ItemOn({12, 16})->GridItem()->ItemData()->metaData, first);
    const auto& history = SaveSystem::SaveSystemAdapter::Data().ObjectMetaData();
    EXPECT_EQ(std::count(history.begin(), history.end(), first), 1);
}

TEST_F(FarmSaveTest, AFirstLaunchPlacesTheStarterItemsAndSavesThemAtOnce) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    const std::map<std::string, std::string> starters = Snapshot(*farm);
    ASSERT_EQ(starters.size(), 16u);
    const auto file = SaveSystem::SaveSystemCore::LoadData();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->AreaItemsData().size(), 16u);

    // The next start restores them, and places none again.
    farm = RestartGame();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Snapshot(*farm), starters);
}

// Saves that fail, as on a full disk, show the play screen's tip once for the whole run of failures; the
// next save point tries again, and a failure after a good save is told again.
TEST_F(FarmSaveTest, FailingSavesShowTheirTipOnceAndAreTriedAgain) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    auto* tips = engine::FindObjectOfType<GUIManager::PlayerHelperWindow>(true);
    ASSERT_NE(tips, nullptr);
    farm->adapter().PlayerHelper()->SetHelperWindow(tips);
    const auto shown = [tips] { return tips->saveFailedTip->activeSelf(); };
    const auto itemsInFile = [] { return SaveSystem::SaveSystemCore::LoadData()->AreaItemsData().size(); };
    ASSERT_FALSE(shown());
    const std::size_t before = itemsInFile();

    {
        engine::test::ScopedWriteFailure diskFull(16);
        farm->DragCell({12, 14}, {14, 13});  // the three starter crops merge: a save point
        Step(2);
        ASSERT_LT(farm->Items().size(), before);
        EXPECT_TRUE(shown());
        RunFor(tips->saveFailedTipDuration + 0.5);
        EXPECT_FALSE(shown());
        world().SetApplicationFocus(false);  // the next save point fails too
        world().SetApplicationFocus(true);
        Step(2);
        EXPECT_FALSE(shown()) << "one tip for the whole run of failures";
    }
    EXPECT_EQ(itemsInFile(), before) << "nothing of the merge reached the file";
    world().SetApplicationFocus(false);
    world().SetApplicationFocus(true);
    EXPECT_EQ(itemsInFile(), farm->Items().size()) << "the next save point wrote the merge";
    {
        engine::test::ScopedWriteFailure diskFull(16);
        world().SetApplicationFocus(false);
        world().SetApplicationFocus(true);
        Step(1);
        EXPECT_TRUE(shown()) << "a new run of failures is told again";
    }
}

}  // namespace
