/*
 * Checks how the capacity of a warehouse follows the buildings on the farm: creating, removing and
 * merging them changes a record's maxSize and raises OnChangedSize, and a created building also
 * leads to a saved file. The fixture gives two records the same level rows, worth 50 and 120 on
 * top of a base of 100, so the expected capacities are sums of these numbers. Further tests read
 * the file back, clear the records, recompute them from a saved map and look at the game's own
 * data.
 */
#include "farm_map/currency/warehouses_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/reader.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/save/area_item_data.h"
#include "tests/support/temp_folder.h"

namespace Warehouses {
namespace {

using MetaWorld::ObjectType;

// Every OnChangedSize as "<warehouse> <size>".
struct SizeEvents {
    // The handler captures this, so the object has to stay where it was built.
    SizeEvents() {
        changed = WarehousesDatabase::OnChangedSize().Subscribe([this](WarehouseNames name, int size) {
            seen.push_back(ToString(name) + " " + std::to_string(size));
        });
    }
    // Declared before the subscription, so it is destroyed after it and the handler never writes
    // to a dead list.
    std::vector<std::string> seen;
    engine::Subscription changed;
};

class WarehousesDatabaseTest : public engine::test::WorldTest {
  protected:
    WarehousesDatabaseTest() {
        // Coins come first, and tests rely on it: warehouses[0] is the coins record and pop_back
        // removes the woods.
        for (WarehouseNames name : {WarehouseNames::CoinsWarehouse, WarehouseNames::WoodsWarehouse}) {
            database.Add();
            // Taken anew after each Add, since adding a record may move the earlier ones.
            Warehouse& warehouse = database.warehouses.back();
            warehouse.name = name;
            for (int value : {50, 120}) {
                warehouse.AddLevel();
                warehouse.levels.back().value = value;
            }
        }
    }

    [[nodiscard]] std::filesystem::path File() {
        return Kestrin::ScriptableObjectBase::FilePath(harness().dataFolder().string(), "WarehousesDatabase");
    }
    [[nodiscard]] int Coins() { return database.GetWarehouse(WarehouseNames::CoinsWarehouse)->maxSize; }

    WarehousesDatabase database;
};

TEST_F(WarehousesDatabaseTest, CapacityFollowsTheBuildingsAndAMergeOfThree) {
    SizeEvents events;
    EXPECT_EQ(Coins(), 100);
    for (int i = 0; i < 3; ++i) {
        database.Create(ObjectType::CoinsWarehouse, 1);
    }
    // 100 + 3 * 50 = 250; the three removals below bring it back to 100.
    EXPECT_EQ(Coins(), 250);
    for (int i = 0; i < 3; ++i) {
        database.Remove(ObjectType::CoinsWarehouse, 1);  // the merged ones destroy themselves
    }
    // In this overload the level is that of the new building: 100 + 120 = 220. The overload taking
    // a WarehouseNames and the record's own Merge are given the level of the merged buildings
    // instead.
    database.Merge(ObjectType::CoinsWarehouse, 2);  // the new building adds its own level
    EXPECT_EQ(Coins(), 220);
    EXPECT_EQ(events.seen.front(), "CoinsWarehouse 150");
    EXPECT_EQ(events.seen.back(), "CoinsWarehouse 220");
    // Three creations, three removals and one merge, with one event each.
    EXPECT_EQ(events.seen.size(), 7u);
    EXPECT_TRUE(log().Contains("Create: CoinsWarehouse -> 1"));
    EXPECT_TRUE(log().Contains("Remove: CoinsWarehouse -> 1"));
    EXPECT_TRUE(log().Contains("Merge: CoinsWarehouse -> 2"));

    // The record's own merge of three gives the same.
    Warehouse& woods = *database.GetWarehouse("WoodsWarehouse");
    for (int i = 0; i < 3; ++i) {
        woods.Create(1);
    }
    // Here 1 is the level of the three merged buildings: 250 - 3 * 50 + 120 = 220.
    EXPECT_EQ(woods.Merge(1), 220);
    EXPECT_EQ(database.GetWarehouse(WarehouseNames::WoodsWarehouse), &woods);
}

TEST_F(WarehousesDatabaseTest, EachChangeIsSavedAndReadBack) {
    database.Create(WarehouseNames::CoinsWarehouse, 2);
    const std::vector<std::uint8_t> bytes = hayloft::testing::ReadBytes(File());
    // The JSON is the leading string of a binary stream, so it is taken out before comparing.
    // Names are stored as numbers, and the coins record shows 100 + 120 = 220.
    EXPECT_EQ(engine::nrbf::ReadLeadingString(bytes),
              R"({"warehouses":[{"id":0,"name":1,"defaultSize":100,"maxSize":220,"levels":[)"
              R"({"id":0,"name":"Level_1","value":50},{"id":1,"name":"Level_2","value":120}]},)"
              R"({"id":1,"name":2,"defaultSize":100,"maxSize":100,"levels":[)"
              R"({"id":0,"name":"Level_1","value":50},{"id":1,"name":"Level_2","value":120}]}]})");

    WarehousesDatabase back;
    ASSERT_EQ(back.LoadFrom(harness().dataFolder().string()),
              Kestrin::ScriptableObjectBase::LoadResult::Loaded);
    // This lookup takes the name of the currency, "Coins", while GetWarehouse takes that of the
    // record, such as "WoodsWarehouse".
    EXPECT_EQ(back.WarehouseMaxValue("Coins"), 220);
    EXPECT_EQ(back.WarehouseMaxValue("Woods"), 100);
}

TEST_F(WarehousesDatabaseTest, ClearAllPutsEveryRecordBackTo100WithoutWritingAFile) {
    database.warehouses[0].maxSize = 370;
    // An odd default shows that clearing sets both sizes to 100 and does not copy defaultSize into
    // maxSize.
    database.warehouses[0].defaultSize = 5;
    SizeEvents events;
    database.ClearAll();
    // The woods record was at 100 already and still raises its event.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"CoinsWarehouse 100", "WoodsWarehouse 100"}));
    EXPECT_EQ(database.warehouses[0].defaultSize, 100);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(WarehousesDatabaseTest, WithoutARecordOrALevelRowNothingChanges) {
    SizeEvents events;
    database.Create(WarehouseNames::CrystalsWarehouse, 1);  // only the log line
    EXPECT_TRUE(log().Contains("Create: CrystalsWarehouse -> 1"));
    database.Create(ObjectType::Coin, 1);  // no warehouse at all
    database.Create(ObjectType::CoinsWarehouse, 3);
    // Level 2 is that of the merged buildings here, so the row looked for is level 3. Read as the
    // new building's level it would have given 220.
    database.Merge(WarehouseNames::CoinsWarehouse, 2);  // level 3 has no row either
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "The warehouse CoinsWarehouse has no capacity for level 3"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Coin is no warehouse"));
    // The two calls that miss a level row still raise an event with the unchanged size; those
    // without a record or a warehouse raise none.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"CoinsWarehouse 100", "CoinsWarehouse 100"}));

    EXPECT_EQ(database.GetWarehouse("Seeds"), nullptr);
    EXPECT_EQ(WarehousesDatabase::ObjectTypeToWarehouseNames(ObjectType::WoodsWarehouse),
              WarehouseNames::WoodsWarehouse);
}

TEST_F(WarehousesDatabaseTest, CheckIsFullTellsHowMuchStillFits) {
    struct Case {
        const char* currency;
        int have;
        int amount;
        // The part of the amount that fits: at 90 of 100, 5 fit whole and 20 are cut to 10. A full
        // or overfull warehouse gives -1. A currency without a record gives 1 even for an amount
        // of 30, so there it is no quantity.
        int expected;
    };
    for (const Case& c : {Case{"Coins", 90, 5, 5}, Case{"Coins", 90, 20, 10}, Case{"Coins", 100, 5, -1},
                          Case{"Coins", 120, 5, -1}, Case{"Crystals", 0, 30, 1}}) {
        // The balance is read from the preferences under the currency's own name.
        engine::Preferences::SetInt(c.currency, c.have);
        EXPECT_EQ(database.CheckIsFull(c.currency, c.amount), c.expected) << c.currency << " " << c.have;
    }
    database.warehouses.pop_back();
    EXPECT_EQ(database.WarehouseMaxValue("Woods"), 0);
    EXPECT_EQ(database.WarehouseMaxValue("Coins"), 100);
}

TEST_F(WarehousesDatabaseTest, RebuildingFromTheSavedMapMendsACapacityThatDriftedFromIt) {
    std::vector<std::shared_ptr<SaveSystem::ISaveData>> map{
        std::make_shared<SaveSystem::AreaItemData>(ObjectType::CoinsWarehouse, SaveSystem::Vector2Int{1, 1},
                                                   2),
        std::make_shared<SaveSystem::AreaItemData>(ObjectType::CoinsWarehouse, SaveSystem::Vector2Int{3, 1},
                                                   1),
        std::make_shared<SaveSystem::AreaItemData>(ObjectType::Coin, SaveSystem::Vector2Int{5, 1}, 2),
        nullptr,
    };
    database.warehouses[0].maxSize = 400;  // a warehouse bought after the last save of the map
    SizeEvents events;
    // 100 + 120 + 50 = 270. The coin and the null entry are passed over, although the coin has
    // level 2 as well.
    database.Rebuild(map);
    // The woods record already matches the map, so it raises no event.
    EXPECT_EQ(events.seen, std::vector<std::string>{"CoinsWarehouse 270"});
    EXPECT_EQ(database.WarehouseMaxValue("Woods"), 100);
    ASSERT_TRUE(std::filesystem::exists(File()));

    // Removed so that a file found afterwards could only come from the second Rebuild.
    std::filesystem::remove(File());
    database.Rebuild(map);  // nothing to mend: no event, no file
    EXPECT_EQ(events.seen.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(WarehousesDatabaseTest, TheGameDataHasACapacityForEveryWarehouseLevel) {
    const std::unique_ptr<WarehousesDatabase> asset = WarehousesDatabase::LoadAsset();
    for (WarehouseNames name : {WarehouseNames::CoinsWarehouse, WarehouseNames::WoodsWarehouse}) {
        const Warehouse* warehouse = asset->GetWarehouse(name);
        ASSERT_NE(warehouse, nullptr) << ToString(name);
        EXPECT_EQ(warehouse->maxSize, 100);
        // Levels are counted from 1. Only the presence of a positive value is checked, so the
        // numbers in the data can be tuned freely.
        for (int level = 1; level <= 3; ++level) {
            ASSERT_NE(warehouse->GetLevel(level), nullptr) << ToString(name) << " " << level;
            EXPECT_EQ(warehouse->GetLevel(level)->name, "Level_" + std::to_string(level));
            EXPECT_GT(warehouse->GetLevel(level)->value, 0);
        }
    }
}

}  // namespace
}  // namespace Warehouses
