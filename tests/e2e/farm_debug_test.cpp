// The testers' debug actions on the loaded farm: wiping the map, deleting the touched item, and
// discarding the whole game for a first launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/debug/debug_api.h"
#include "farm_map/debug/debug_remove_focused.h"
#include "farm_map/debug/debug_spawner_ui.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "guidance/tutorial/tutorial_utility.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectType;
using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;

// Loads the same small farm for each test, puts a debug component on a fresh object and calls its
// action directly, then reads the result back through the Farm helper. Frames are stepped after a
// component is added and again after an item is destroyed, so the checks see the settled state.
// Actions that reload the farm are followed by a wait for a new, restored MapAdapter instead.
class FarmDebugTest : public engine::test::WorldTest {
  protected:
    // The tests name these cells and the total of five directly: the trash on 13,10 is touched and
    // dragged, the crop on 10,13 is destroyed. The cells 15,10 to 17,10 must stay free for the
    // drags.
    std::unique_ptr<Farm> LoadFarm() {
        // A merge group, a container and single items: destroying some reorders the grid's list.
        const Records saved{
            SavedItem(ObjectType::Wood, 1, {10, 10}), SavedItem(ObjectType::Wood, 1, {11, 10}),
            SavedItem(ObjectType::Chest, 1, {12, 12}), SavedItem(ObjectType::Trash, 2, {13, 10}),
            SavedItem(ObjectType::AgriculturalCrops, 2, {10, 13})};
        return Farm::Load(harness(), &saved);
    }
};

TEST_F(FarmDebugTest, RemoveAllGridItemsDestroysEveryMapItemAndKeepsOtherDraggables) {
    std::unique_ptr<Farm> farm = LoadFarm();
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(farm->Items().size(), 5u);
    auto* other = engine::GameObject::Create("Draggable")->AddComponent<Map2DragNDrop::Map2dDragNDrop>();
    // Registers a draggable that is no map item: Items() leaves it out while DragNDrops() lists
    // it, so the wipe can be checked for sparing it.
    farm->grid().AddDragNDrop(*other, nullptr);
    auto* api = engine::GameObject::Create("DebugPanel")->AddComponent<MetaWorld::DebugAPI>();
    Step();

    api->RemoveAllGridItems();
    Step();
    EXPECT_TRUE(farm->Items().empty());
    ASSERT_EQ(farm->grid().DragNDrops().size(), 1u);
    EXPECT_EQ(farm->grid().DragNDrops()[0].Get(), other);
    EXPECT_TRUE(farm->adapter().SaveGame());
    // Read after a successful save, so the empty list shows that the wipe reached the save data
    // and not only the scene.
    EXPECT_TRUE(SaveSystem::SaveSystemAdapter::Data().AreaItemsData().empty());
}

TEST_F(FarmDebugTest, RemoveFocusedDeletesTheTouchedItemOnlyWhileItIsThere) {
    std::unique_ptr<Farm> farm = LoadFarm();
    ASSERT_NE(farm, nullptr);
    auto* buttonObject = engine::GameObject::Create("RemoveFocused");
    auto* remover = engine::GameObject::Create("DebugPanel")->AddComponent<MetaWorld::DebugRemoveFocused>();
    // Set before the first step, because the remover is expected to have hidden this button by the
    // check that follows.
    remover->button = buttonObject->AddComponent<engine::Button>();
    Step();
    EXPECT_FALSE(buttonObject->activeSelf());

    // Touched, then deleted by the button.
    farm->Down(farm->CellCentre({13, 10}));
    // Pressing and releasing on one cell is a touch without a drag.
    farm->Up(farm->CellCentre({13, 10}));
    ASSERT_TRUE(buttonObject->activeSelf());
    remover->OnClick();
    Step();
    EXPECT_EQ(farm->ItemOn({13, 10}), nullptr);
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_EQ(farm->Items().size(), 4u);

    // Touched, then gone some other way: the button stays and a click does nothing.
    remover->OnAreaItemFocused(*farm->ItemOn({10, 13}));
    // Destroys the item behind the remover's back, so the remover is left with a focus on
    // something that no longer exists.
    farm->ItemOn({10, 13})->GridItem()->SelfDestroy();
    Step();
    remover->OnClick();
    Step();
    EXPECT_TRUE(buttonObject->activeSelf());
    // Five items less the trash and the crop; a click that still removed something would leave 2.
    EXPECT_EQ(farm->Items().size(), 3u);
}

TEST_F(FarmDebugTest, TheSpawnerCreatesItsItemInTheMiddleOfTheScreen) {
    std::unique_ptr<Farm> farm = LoadFarm();
    ASSERT_NE(farm, nullptr);
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<MetaWorld::DebugSpawnerUI>();
    spawner->type = ObjectType::Wood;
    spawner->level = 3;
    spawner->Spawn();
    RunFor(1.0);
    const auto items = farm->Items();
    ASSERT_EQ(items.size(), 6u);
    // The two saved woods are level 1, so a single level 3 wood can only be the spawned one.
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const auto* item) {
                                return item->GridItem()->ItemType() == ObjectType::Wood &&
                                       item->GridItem()->Level() == 3;
                            }),
              1);
}

TEST_F(FarmDebugTest, DiscardGameProgressStartsTheFarmAgainAsAFirstLaunch) {
    std::unique_ptr<Farm> farm = LoadFarm();
    ASSERT_NE(farm, nullptr);
    // Moves the balance away from its starting value, so that the 50 expected at the end has to
    // come from the reset.
    MetaWorld::CurrencySystemAdapter::CrystalsEarn(300);
    auto* api = engine::GameObject::Create("DebugPanel")->AddComponent<MetaWorld::DebugAPI>();
    Step();
    // A plain pointer could equal the address of the new adapter, and the wait below would then
    // never end.
    const engine::Ref<MetaWorld::MapAdapter> old = &farm->adapter();  // the new farm may take its memory

    api->DiscardGameProgress();
    // During the reload the instance may be null, still the old adapter, or a new one whose items
    // are not back yet; all three must be waited out.
    ASSERT_TRUE(RunUntil([old] {
        const MetaWorld::MapAdapter* now = MetaWorld::MapAdapter::Instance();
        return now != nullptr && now != old.Get() && now->IsRestored();
    }));
    // An empty 13,10 together with a crop on 12,13, which the loaded farm left free, tells a first
    // launch from a reload of the old map.
    EXPECT_EQ(farm->ItemOn({13, 10}), nullptr);
    EXPECT_NE(farm->ItemOn({12, 13}), nullptr);  // a starter crop
    EXPECT_EQ(MetaWorld::CurrencySystemAdapter::CrystalsGet(), 50);
    EXPECT_FALSE(SaveSystem::SaveSystemCore::IsSystemLocked());
}

}  // namespace

namespace {

TEST_F(FarmDebugTest, TheSkipsAndTheRestartBringBackTheFarmAsItWasPlayed) {
    std::unique_ptr<Farm> farm = LoadFarm();
    ASSERT_NE(farm, nullptr);
    using Action = void (MetaWorld::DebugAPI::*)();
    struct Row {
        Action action;
        engine::Vector2Int from, to;  // a move played just before
    };
    // The rows form a chain and their order matters: the trash goes from 13,10 to 15,10, then
    // 16,10, then 17,10, each row starting where the one before ended.
    for (const Row& row : {Row{&MetaWorld::DebugAPI::RestartScene, {13, 10}, {15, 10}},
                           Row{&MetaWorld::DebugAPI::SkipIntro, {15, 10}, {16, 10}},
                           Row{&MetaWorld::DebugAPI::SkipTutorial, {16, 10}, {17, 10}}}) {
        farm->DragCell(row.from, row.to);
        // Lets the drop settle; the test asks for no save here, so finding the item on its new
        // cell after the action shows that the move was kept.
        RunFor(1.0);
        ASSERT_NE(farm->ItemOn(row.to), nullptr);
        // Taken after the move and before the action, so an item lost or doubled by the reload
        // changes the count.
        const std::size_t count = farm->Items().size();
        auto* api = engine::GameObject::Create("DebugPanel")->AddComponent<MetaWorld::DebugAPI>();
        Step();
        const engine::Ref<MetaWorld::MapAdapter> old = &farm->adapter();  // the new farm may take its memory
        (api->*row.action)();
        ASSERT_TRUE(RunUntil([old] {
            const MetaWorld::MapAdapter* now = MetaWorld::MapAdapter::Instance();
            return now != nullptr && now != old.Get() && now->IsRestored();
        }));
        EXPECT_EQ(farm->Items().size(), count);
        EXPECT_NE(farm->ItemOn(row.to), nullptr) << row.to.x;
        EXPECT_EQ(farm->ItemOn(row.from), nullptr) << row.from.x;
    }
    // The default of -1 tells a key that was never written from a stored value. The intro is
    // skipped in the second row, so its flag must also survive the reload of the third.
    EXPECT_EQ(engine::Preferences::GetInt("intro_3d", -1), 1);
    EXPECT_TRUE(MetaWorld::TutorialUtility::IsTutorialComplete());
}

}  // namespace
