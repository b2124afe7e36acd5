// The map facade's life in the farm: the restore of the saved items at start, the save of the game at
// focus loss and quit, and what happens to records that cannot be put back on the map.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "scenes/scene_list.h"
#include "tests/support/big_farm.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/map_facade_scene.h"

namespace {

using hayloft::testing::GridInvariantViolations;
using Map2DragNDrop::AreaItemDragNDrop;
using MetaWorld::MapAdapter;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using SaveSystem::SaveSystemAdapter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each record gets the sort None and a guid chosen by the test, so later checks can name an item
// by text. The shared pointer lets a test keep its own handle on the record and compare it with
// the one the restored item holds.
std::shared_ptr<SaveSystem::AreaItemData> Saved(ObjectType type, int level, engine::Vector2Int cell,
                                                std::string guid) {
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->itemType = type;
    record->itemSort = ObjectSort::None;
    record->level = level;
    record->SetGridPosition(cell);
    record->SetGuid(std::move(guid));
    return record;
}

// A 5 x 5 farm whose save game holds the given records when the facade starts.
class MapAdapterLifeTest : public engine::test::WorldTest {
  protected:
    // The saved list must be in place before the scene is built, because the facade takes its
    // records from there. No frame runs in here: each test steps the world itself, and so decides
    // whether it acts before or after the restore.
    void Start(std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved) {
        scenes::RegisterAll();
        SaveSystemAdapter::Data().SetAreaItemsData(std::move(saved));
        scene_.emplace(hayloft::testing::BuildMapFacadeScene(std::vector<std::string>(5, "#####")));
    }
    MapAdapter& adapter() { return *scene_->adapter; }
    Map2DragNDrop::Map2dGridManager& grid() { return scene_->grid.grid(); }
    std::vector<AreaItemDragNDrop*> Items() { return grid().GetItemDragNDropsOfType<AreaItemDragNDrop>(); }
    // Gives null both for a cell without an item and for one held by something that is not an area
    // item, so tests check for null before using the result where the cell could be empty.
    AreaItemDragNDrop* ItemOn(int x, int y) {
        return dynamic_cast<AreaItemDragNDrop*>(grid().FindDragNDropByTile(scene_->grid.Cell(x, y)));
    }
    // The guids of the save file's item list, in order.
    static std::vector<std::string> FileGuids() {
        // Reads the list back through the file rather than from the save data in memory, so it
        // shows what was really written. A record of another type becomes "?" and keeps its place,
        // which leaves the order and the count comparable.
        std::vector<std::string> guids;
        if (const auto data = SaveSystem::SaveSystemCore::LoadData()) {
            for (const auto& record : data->AreaItemsData()) {
                const auto* item = dynamic_cast<const SaveSystem::AreaItemData*>(record.get());
                guids.push_back(item == nullptr ? "?" : item->Guid());
            }
        }
        return guids;
    }

    std::optional<hayloft::testing::MapFacadeScene> scene_;
};

TEST_F(MapAdapterLifeTest, RestoresEverySavedItemOnItsOwnCellAfterOneFixedStep) {
    const auto coin = Saved(ObjectType::Coin, 1, {0, 0}, "coin");
    const auto wood = Saved(ObjectType::Wood, 2, {3, 4}, "wood");
    Start({coin, wood});
    int announcedNew = 0;
    // Subscribed before the first frame, so a restored item announced as new would be counted. The
    // restore has to stay silent: these items are old ones coming back.
    const engine::Subscription onNew =
        Map2DragNDrop::Map2dGridManager::OnAddNewDragNDrop().Subscribe([&](auto&) { ++announcedNew; });

    // The first frame starts the facade; its fixed step comes before the restore can run.
    Step(1, 0.001);
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_FALSE(adapter().IsRestored());
    Step(1, 0.05);
    ASSERT_TRUE(adapter().IsRestored());
    ASSERT_NE(ItemOn(0, 0), nullptr);
    ASSERT_NE(ItemOn(3, 4), nullptr);
    // This compares pointers: the item holds the very record from the save data, not a copy with
    // equal values.
    EXPECT_EQ(ItemOn(0, 0)->GridItem()->ItemData(), coin);
    EXPECT_EQ(ItemOn(3, 4)->GridItem()->ItemData()->Guid(), "wood");
    EXPECT_EQ(announcedNew, 0);
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
}

TEST_F(MapAdapterLifeTest, SavesAtFocusLossAndQuitButNotWhenFocusReturns) {
    Start({Saved(ObjectType::Coin, 1, {1, 1}, "coin")});
    Step(3);
    EXPECT_THAT(FileGuids(), IsEmpty());
    world().SetApplicationFocus(true);
    // The file itself is checked here, since FileGuids() gives an empty list for a missing file
    // and for a file without items alike.
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveSystemCore::GetDataFullPath()));
    world().SetApplicationFocus(false);
    EXPECT_THAT(FileGuids(), ElementsAre("coin"));

    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnPosition(
        ObjectType::Wood, ObjectSort::None, 1, scene_->grid.CellCentre(4, 4), true, true, nullptr));
    // The new item was made without a record from the test, so its guid has to be read from the
    // item before quitting.
    const std::string wood = ItemOn(4, 4)->GridItem()->ItemData()->Guid();
    world().Quit();
    EXPECT_THAT(FileGuids(), ElementsAre("coin", wood));
}

TEST_F(MapAdapterLifeTest, WritesItemsInRegistrationOrderThenRunsCallbacksThenTheFile) {
    // "b" on (2, 2) comes before "a" on (0, 0), so a list sorted by guid or by cell would come out
    // as a, b and fail the order checks below.
    Start({Saved(ObjectType::Coin, 1, {2, 2}, "b"), Saved(ObjectType::Coin, 1, {0, 0}, "a")});
    Step(3);
    std::vector<std::string> calls;
    int saves = 0;
    adapter().AddToOnSaveCallback([&] {
        ++saves;
        calls.push_back("dogs:" + std::to_string(SaveSystemAdapter::Data().AreaItemsData().size()));
        // Only the first save can show that the callbacks run ahead of the write; by the second
        // one the file of the first already exists.
        if (saves == 1) {
            EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveSystemCore::GetDataFullPath()));
        }
    });
    adapter().AddToOnSaveCallback([&] { calls.push_back("catalogue"); });
    ASSERT_TRUE(adapter().SaveGame());
    EXPECT_THAT(calls, ElementsAre("dogs:2", "catalogue"));
    EXPECT_THAT(FileGuids(), ElementsAre("b", "a"));
    calls.clear();
    // Twice without change: the same list.
    ASSERT_TRUE(adapter().SaveGame());
    // A save that appended to the old list instead of replacing it would give b, a, b, a here.
    EXPECT_THAT(FileGuids(), ElementsAre("b", "a"));
}

TEST_F(MapAdapterLifeTest, KeepsRecordsThatCannotBeRestoredAndRestoresTheOthers) {
    // A kind without a template, and a fifth wood where only four cells exist.
    std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{Saved(ObjectType::Coin, 99, {0, 0}, "ghost")};
    // Wood 0 to 24 fill all 25 cells, for example 7 goes to (2, 1). Wood 25 wraps round to (0, 0),
    // where wood 0 already lies, and no free cell is left for it.
    for (int i = 0; i < 26; ++i) {
        saved.push_back(Saved(ObjectType::Wood, 1, {i % 5, (i / 5) % 5}, "wood" + std::to_string(i)));
    }
    Start(saved);
    Step(3);
    // 25 live items and 2 kept records account for all 27 saved ones, so nothing is dropped
    // without a trace.
    EXPECT_EQ(Items().size(), 25u);
    EXPECT_EQ(adapter().UnrestoredItems().size(), 2u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "could not be restored"));
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());

    ASSERT_TRUE(adapter().SaveGame());
    // The live items in registration order, then the kept records unchanged.
    std::vector<std::string> guids = FileGuids();
    ASSERT_EQ(guids.size(), 27u);
    EXPECT_EQ(guids[25], "ghost");
    EXPECT_EQ(guids[26], "wood25");
}

// Values a damaged or hand-made save may hold: the record stays in the save and off the map, never on
// another cell; a record listed twice is one item.
TEST_F(MapAdapterLifeTest, RecordsOutOfRangeAreKeptOffTheMapAndARecordListedTwiceIsRestoredOnce) {
    auto kind = Saved(ObjectType::Coin, 1, {0, 1}, "kind 65280");
    kind->itemType = static_cast<ObjectType>(65280);
    auto sort = Saved(ObjectType::Coin, 1, {0, 2}, "sort 999");
    sort->itemSort = static_cast<ObjectSort>(999);
    auto oneCoordinate = Saved(ObjectType::Coin, 1, {0, 3}, "one coordinate");
    // The coordinates are set directly, because SetGridPosition() takes a whole cell and could not
    // leave a list with one number or none.
    oneCoordinate->gridPosition = {3};
    auto noCoordinate = Saved(ObjectType::Coin, 1, {0, 3}, "no coordinate");
    noCoordinate->gridPosition.clear();
    const auto twice = Saved(ObjectType::Wood, 1, {4, 4}, "twice");
    // Cells run from 0 to 4 both ways, so (2, 5) is the nearest miss. The negative one matters
    // too: counted in rows of 5, (-1, 2) would be 2 * 5 - 1 = 9, which is the real cell (4, 1).
    Start({Saved(ObjectType::Coin, 1, {0, 0}, "good"), kind, sort,
           Saved(ObjectType::Coin, 1, {7, 7}, "off the map"), Saved(ObjectType::Coin, 1, {-1, 2}, "negative"),
           Saved(ObjectType::Coin, 1, {2, 5}, "one row below"), oneCoordinate, noCoordinate, twice, twice});
    Step(3);
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_EQ(ItemOn(0, 0)->GridItem()->ItemData()->Guid(), "good");
    EXPECT_EQ(ItemOn(4, 4)->GridItem()->ItemData()->Guid(), "twice");
    // Ten entries went in: 2 became items, 7 are kept and the second "twice" is dropped.
    EXPECT_EQ(adapter().UnrestoredItems().size(), 7u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "its kind 65280 is no kind of item"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "its cell (3) is not on the map"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "is listed twice; it is restored once"));
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());

    ASSERT_TRUE(adapter().SaveGame());
    // The live items come first, then the kept records in the order of the old list, so nine guids
    // are written for ten entries.
    EXPECT_THAT(FileGuids(), ElementsAre("good", "twice", "kind 65280", "sort 999", "off the map", "negative",
                                         "one row below", "one coordinate", "no coordinate"));
}

// A balance that changes (a merge's seeds, a pick-up) gets the map saved by the end of that frame, in
// one save however many changes the frame made; frames without a change save nothing.
TEST_F(MapAdapterLifeTest, ABalanceChangeSavesTheGameAtTheEndOfItsFrameOnce) {
    using Prototype::CurrencySystem::CurrencySettings;
    CurrencySettings::CreateInPlayerPrefs("Seeds");
    Start({Saved(ObjectType::Coin, 1, {1, 1}, "coin")});
    Step(3);
    int saves = 0;
    // Added after the three starting frames, so the count covers only the saves that the balance
    // changes and the focus loss below bring about.
    adapter().AddToOnSaveCallback([&] { ++saves; });
    (void)CurrencySettings::AddCurrency("Seeds", 3);
    (void)CurrencySettings::SpendCurrency("Seeds", 1);
    EXPECT_EQ(saves, 0);  // not before the frame ends
    Step();
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(FileGuids(), ElementsAre("coin"));
    Step(5);
    EXPECT_EQ(saves, 1);
    // A save point in the same frame after the change makes the end-of-frame save needless.
    (void)CurrencySettings::AddCurrency("Seeds", 1);
    world().SetApplicationFocus(false);
    Step();
    // The focus loss saves at once and settles the pending change. If the change were still marked
    // as unsaved, the next frame would bring the count to 3.
    EXPECT_EQ(saves, 2);
}

TEST_F(MapAdapterLifeTest, ASaveBeforeTheRestoreKeepsTheSavedItems) {
    Start({Saved(ObjectType::Coin, 1, {1, 1}, "coin")});
    // A frame this short starts the facade but ends before the restore, so the map is still empty
    // while the saved list holds the coin. Writing only the live items at this point would lose
    // it.
    Step(1, 0.001);
    ASSERT_FALSE(adapter().IsRestored());
    world().SetApplicationFocus(false);
    EXPECT_THAT(FileGuids(), ElementsAre("coin"));
}

TEST_F(MapAdapterLifeTest, ItemsPutOnTheMapBeforeTheRestoreAreSavedWithTheSavedOnesAndNotMadeTwice) {
    Start({Saved(ObjectType::Coin, 1, {1, 1}, "coin")});
    Step(1, 0.001);
    ASSERT_FALSE(adapter().IsRestored());
    // A first launch's items: one with its contents, one a trash given a bare record.
    auto chest = std::make_shared<SaveSystem::ContainerItemData>();
    // This record gets no guid from the test, so the checks below count the items instead of
    // naming them.
    chest->itemType = ObjectType::Chest;
    chest->itemSort = ObjectSort::None;
    chest->level = 1;
    chest->SetGridPosition({3, 3});
    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnSelfGridPosition(chest, true, nullptr));
    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnSelfGridPosition(
        Saved(ObjectType::Trash, 1, {4, 4}, "trash"), true, nullptr));
    world().SetApplicationFocus(false);
    // One record still waiting for the restore and two live items make three.
    EXPECT_EQ(FileGuids().size(), 3u);

    Step(3);
    ASSERT_TRUE(adapter().IsRestored());
    // The save above ran before the restore, when two of its three items were already on the map.
    // Making those again would give five.
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
}

TEST_F(MapAdapterLifeTest, ADeadRegistryEntryKeepsThePreviousListUnlessSavingOnError) {
    Start({Saved(ObjectType::Coin, 1, {1, 1}, "coin")});
    Step(3);
    ASSERT_TRUE(MapAdapter::InstantiateAreaItemOnPosition(
        ObjectType::Wood, ObjectSort::None, 1, scene_->grid.CellCentre(4, 4), true, true, nullptr));
    const std::string wood = ItemOn(4, 4)->GridItem()->ItemData()->Guid();
    // Gone without its own end: the registry keeps a dead entry.
    engine::Destroy(&ItemOn(1, 1)->gameObject());
    Step();
    ASSERT_TRUE(adapter().SaveGame());
    // The wood is alive but missing here: with a dead entry the whole earlier list stays, and
    // SaveGame() still returns true.
    EXPECT_THAT(FileGuids(), ElementsAre("coin"));
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning, "Save game data on error is disabled & errors has."));

    adapter().SetSaveGameDataOnError(true);
    ASSERT_TRUE(adapter().SaveGame());
    // With the switch on, the live items are written and the dead entry is skipped, so the coin is
    // gone from the file for good.
    EXPECT_THAT(FileGuids(), ElementsAre(wood));
}

TEST(MapAdapterLargeFarmTest, ALargeFarmComesBackWholeFromItsFile) {
    engine::test::TestWorld harness;
    std::optional<hayloft::testing::BigFarm> loaded = hayloft::testing::LoadBigFarm(harness, {20, 300, 4, 3});
    ASSERT_TRUE(loaded.has_value());
    hayloft::testing::BigFarm& farm = *loaded;
    Map2DragNDrop::Map2dGridManager& grid = farm.scene.grid.grid();
    ASSERT_EQ(grid.DragNDrops().size(), 300u);
    ASSERT_TRUE(farm.scene.adapter->SaveGame());

    // The order matters: the file is written first, then the map is emptied and a frame passes,
    // and only then is the file loaded. Items left standing would hold the cells that the loaded
    // records need.
    grid.DestroyAreaItem(grid.GetItemDragNDropsOfType<AreaItemDragNDrop>());
    harness.Step();
    SaveSystemAdapter::LoadData();
    // Called directly, as the facade has already started and its own restore at the start is over.
    farm.scene.adapter->LoadNSpawnAreaItemsData();
    const auto items = grid.GetItemDragNDropsOfType<AreaItemDragNDrop>();
    ASSERT_EQ(items.size(), farm.records.size());
    EXPECT_THAT(farm.scene.adapter->UnrestoredItems(), IsEmpty());
    for (size_t i = 0; i < items.size(); ++i) {
        // Items and records are matched by index, so this also checks that the order survives the
        // file. The cast to a reference throws if a record is of another type, which fails the
        // test instead of skipping the record.
        const auto& saved = dynamic_cast<const SaveSystem::AreaItemData&>(*farm.records[i]);
        const MetaWorld::GridItem& item = *items[i]->GridItem();
        EXPECT_EQ(item.ItemData()->Guid(), saved.Guid());
        EXPECT_TRUE(item.Equals(&saved));
        // The cell the item really holds on the grid is checked apart from its record, since a
        // right record alone would not prove a right place.
        EXPECT_EQ(item.HoldPosition().gridPosition, saved.GridPosition());
    }
    EXPECT_THAT(GridInvariantViolations(grid), IsEmpty());
}

}  // namespace
