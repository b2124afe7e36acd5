/*
 * Builds small farms from rows of digits, one digit per cell naming its region, with prices given
 * as JSON, and checks which region or lock comes next, how a saved game is restored, and which
 * locks are built without their visible parts. Save records go in before Build, because Build
 * already decides from them which locks can be bare; Start then applies them. Regions are bought
 * with tracks and locks with points, so a region has to be revealed, with RunReveal after
 * TryToUnlock, before its locks are offered for payment. The currency and save data are static
 * state shared by the whole farm.
 */
#include "farm_map/regions/world_areas.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/platform/random.h"
#include "farm_map/save/save_system_core.h"
#include "tests/farm_map/regions/region_fixture.h"

namespace {

using MetaWorld::WorldArea;
using MetaWorld::WorldVirtualArea;

// Keeps the order of the list, so the comparisons below check the ranking as well as the
// membership. The entries are dereferenced unchecked and must not be null.
std::vector<int> Ids(const std::vector<WorldArea*>& regions) {
    std::vector<int> ids;
    for (const WorldArea* region : regions) {
        ids.push_back(region->id);
    }
    return ids;
}

class WorldAreasTest : public hayloft::testing::RegionFixture {};

TEST_F(WorldAreasTest, TheCheapestCloudedRegionsShowTheirLabelsInListOrderOnTies) {
    Build({"11223344"}, nlohmann::json::parse(R"([
        {"region": 1, "pointsToUnlock": 9}, {"region": 2, "pointsToUnlock": 5},
        {"region": 3, "pointsToUnlock": 5}, {"region": 4, "currencyToUnlock": 1}])"));
    // With two places, regions 2 and 3 at 5 points fill both, and region 1 at 9 points gets no
    // label.
    registry().SetAreasNextToOpen(2);
    Start();
    EXPECT_EQ(Ids(registry().GetNextRegions()), (std::vector<int>{2, 3}))
        << "a region with only a second figure waits while any has a price";
    EXPECT_EQ(registry().GetNextRegionInClouds()->id, 2);
    EXPECT_TRUE(region(2).Label()->IsVisible());
    EXPECT_TRUE(region(3).Label()->IsVisible());
    EXPECT_FALSE(region(1).Label()->IsVisible());
    // The flags are cleared by hand, with no payment or reveal. The next call has to see this, so
    // the registry cannot answer from a list it made at the start.
    for (int id : {1, 2, 3}) {
        region(id).isInClouds = false;
    }
    EXPECT_EQ(Ids(registry().GetNextRegions()), (std::vector<int>{4})) << "then by the second figure";
    // With no clouded region left, the list is empty and the single lookup gives null, so a caller
    // has to check the pointer before using it.
    region(4).isInClouds = false;
    EXPECT_TRUE(registry().GetNextRegions().empty());
    EXPECT_EQ(registry().GetNextRegionInClouds(), nullptr);
}

// One revealed region of 3 x 3 cells; the middle column is dearer.
class NextLockTest : public hayloft::testing::RegionFixture {
  protected:
    // The base fixture is set up first, then the map is built and started. One track is exactly
    // the price of region 1, so it can be bought while region 2, at 2 tracks, stays under clouds.
    // The reveal is run to its end here, so the tests begin with nine closed but payable locks.
    void SetUp() override {
        RegionFixture::SetUp();
        // Positions are column first, then row: the three listed cells are the middle column at 5
        // points, while columns 0 and 2 take the region's cell price of 2. The fourth row is
        // region 2.
        Build({"111", "111", "111", "222"}, nlohmann::json::parse(R"([
            {"region": 1, "pointsToUnlock": 1, "cellPrice": 2,
             "cells": [{"at": [1, 0], "price": 5}, {"at": [1, 1], "price": 5}, {"at": [1, 2], "price": 5}]},
            {"region": 2, "pointsToUnlock": 2, "cellPrice": 2}])"));
        Start();
        SetTracks(1);
        region(1).TryToUnlock();
        RunReveal();
    }
    // Drops the depth of the cell's world position, since the search for the nearest lock takes a
    // flat start point.
    [[nodiscard]] engine::Vector2 At(int x, int y) const {
        const engine::Vector3 p = cell(x, y).WorldPosition();
        return {p.x, p.y};
    }
};

TEST_F(NextLockTest, SeedEnergyGoesToTheCheapestLockPreferringOneNextToAnOpenLock) {
    EXPECT_EQ(registry().GetNextRegionClosed(), &region(1));
    EXPECT_EQ(registry().GetNextAreaLock(At(2, 2)), &lock(2, 2)) << "the nearest of the cheapest";
    // Two points are the full price, so (0, 0) opens. Its neighbour (1, 0) touches it too but
    // costs 5: price is compared first, then contact with an open lock, and distance last.
    lock(0, 0).SpentPoints(2, true);
    // (0, 1) touches the open lock; (2, 2) is closer to where the energy starts.
    EXPECT_EQ(registry().GetNextAreaLock(At(2, 2)), &lock(0, 1));
    // Pays the other five cheap locks, which with (0, 0) makes the six counted below. Only the
    // middle column at 5 points is left, and (1, 0) is the one nearest to (0, 0).
    for (const auto& [x, y] :
         {std::pair{0, 1}, std::pair{0, 2}, std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 2}}) {
        lock(x, y).SpentPoints(2, true);
    }
    EXPECT_EQ(registry().GetNextAreaLock(At(0, 0)), &lock(1, 0))
        << "dearer locks once the cheap ones are paid";
    // Without a start point the search still gives a lock, here the same one.
    EXPECT_EQ(registry().GetNextAreaLock(), &lock(1, 0));
    EXPECT_EQ(registry().CountOfUnlockedAreas(), 6);
}

TEST_F(NextLockTest, ARegionWithNothingLeftToPayIsMarkedOpenAndTheNextCallMovesOn) {
    region(1).isOpen = false;
    // Opens all nine locks through their activity alone. SpentPoints is never called, so the
    // region's own flag stays false although nothing is left to pay.
    for (WorldVirtualArea* area : registry().GetAreaLocks(region(1))) {
        area->SetActivity(false, false, false);  // opened without a payment: the region did not hear
    }
    EXPECT_FALSE(region(1).isOpen);
    // Two tracks are the price of region 2, so a second revealed region stands ready behind the
    // first.
    SetTracks(2);
    region(2).TryToUnlock();
    RunReveal();
    // This call finds region 1 without a closed lock, marks it open and returns null. Null
    // therefore does not prove that the farm is finished: the same call repeated goes on to region
    // 2 and gives (0, 3), the nearest lock of its row.
    EXPECT_EQ(registry().GetNextAreaLock(At(0, 0)), nullptr);
    EXPECT_TRUE(region(1).isOpen);
    EXPECT_EQ(registry().GetNextAreaLock(At(0, 0)), &lock(0, 3));
}

TEST_F(NextLockTest, UnlockAllPaysEveryRevealedRegionAndLeavesTheCloudedOnes) {
    // Opens the nine locks of region 1, cheap and dear alike. Region 2 is still under clouds, so
    // its lock (0, 3) stays closed, and the second call finds nothing to do.
    registry().UnlockAllAreaLocks();
    EXPECT_TRUE(region(1).isOpen);
    EXPECT_FALSE(lock(0, 3).IsUnlocked());
    EXPECT_EQ(registry().CountOfUnlockedAreas(), 9);
    registry().UnlockAllAreaLocks();
    EXPECT_EQ(registry().CountOfUnlockedAreas(), 9) << "no revealed region left: nothing paid";
}

TEST_F(NextLockTest, TheDebugRevealRaisesTracksToThePriceOnlyWhenShort) {
    SetTracks(0);
    // Region 2 costs 2 tracks and the balance is 0, so it is raised to 2. The balance still reads
    // 2 after the reveal.
    registry().DebugForceUnlockNextRegion();
    EXPECT_EQ(MetaWorld::CurrencySystemAdapter::TracksGet(), 2);
    EXPECT_FALSE(region(2).isInClouds);
}

TEST_F(WorldAreasTest, ARestoreStartsARegionTheSaveDoesNotKnowAsTheSceneHasIt) {
    auto known = std::make_shared<SaveSystem::RegionData>();
    known->id = 1;
    known->isOpen = true;
    // Only region 1 has a record. It is added before Build, as the locks are made with the save in
    // view.
    SaveSystem::SaveSystemAdapter::Data().MapItemsData().push_back(known);
    Build({"12"}, nlohmann::json::parse(
                      R"([{"region": 1, "pointsToUnlock": 3}, {"region": 2, "pointsToUnlock": 4}])"));
    Start();
    EXPECT_TRUE(lock(0, 0).IsUnlocked());
    EXPECT_TRUE(lock(1, 0).IsInClouds());
    // Exactly the price of region 2, so its label can open it.
    SetTracks(4);
    region(2).Label()->TryOpen();
    EXPECT_FALSE(region(2).isInClouds) << "its label opens it in this run";
    // The save held nothing for region 2, so this record was made during the run.
    ASSERT_NE(Record(2), nullptr);
}

TEST_F(WorldAreasTest, ARecordThatIsNoRegionStopsTheRestore) {
    // An item's record is valid save data but not a region's, so the restore cannot cast it. It
    // ends there with a logged error, and region 1 gets no record.
    SaveSystem::SaveSystemAdapter::Data().MapItemsData().push_back(
        std::make_shared<SaveSystem::AreaItemData>());
    Build({"1"}, nlohmann::json::parse(R"([{"region": 1, "pointsToUnlock": 3}])"));
    Start();
    EXPECT_TRUE(log().Contains(
        "Error reading map items from save data. Fail to cast SaveSystem.AreaItemData to RegionData"));
    EXPECT_EQ(Record(1), nullptr);
}

// A save's record of region 1: its flags and, per lock id, whether it is paid open (paid in full).
std::shared_ptr<SaveSystem::RegionData> Saved(bool open, bool inClouds,
                                              const std::vector<std::pair<int, bool>>& locks = {}) {
    auto record = std::make_shared<SaveSystem::RegionData>();
    record->id = 1;
    record->isOpen = open;
    record->isInClouds = inClouds;
    // Entries are added in the order given, with repeated and unknown ids kept, because some cases
    // below depend on exactly that.
    for (const auto& [id, paid] : locks) {
        auto lock = std::make_shared<SaveSystem::AreaLockData>();
        lock->id = id;
        // Two is the cell price of the map these records are used with, so the points agree with
        // the open flag.
        lock->spentPoints = paid ? 2 : 0;
        lock->isOpen = paid;
        record->areaLockData.push_back(lock);
    }
    return record;
}

// A farm whose regions stand open holds thousands of locks a player never sees again: they are built
// without their picture, collider, progress display, cover and price label. Region 1 is the three
// cells of the first row, (1, 0) and (2, 0) one group hiding a chest.
TEST_F(WorldAreasTest, OnlyTheLocksThatStandOpenAfterTheRestoreAreBuiltBare) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved;
        std::array<bool, 3> bare;  // the first row's locks built without their shown parts
        std::array<bool, 3> open;
        bool progressReset = false;      // the save is about to be cleared by the farm's start
        bool regionListedTwice = false;  // the map data lists region 1 once more
    };
    // Array places 0 to 2 are lock ids and columns of the first row. Bare is only a saving, so
    // where the outcome is not certain at build time the locks are built whole and may still open
    // later: a region saved twice gives bare false but open true. In the half-paid group lock 1 is
    // open yet whole, because lock 2 still has to be paid.
    const std::vector<Case> cases = {
        {"no save", {}, {false, false, false}, {false, false, false}},
        {"region open", {Saved(true, false)}, {true, true, true}, {true, true, true}},
        {"open wins over clouds", {Saved(true, true)}, {true, true, true}, {true, true, true}},
        {"in clouds", {Saved(false, true)}, {false, false, false}, {false, false, false}},
        {"revealed, a lone lock and the whole group paid",
         {Saved(false, false, {{0, true}, {1, true}, {2, true}})},
         {true, true, true},
         {true, true, true}},
        {"revealed, a group with a lock to pay is built whole",
         {Saved(false, false, {{0, true}, {1, true}, {2, false}})},
         {true, false, false},
         {true, true, false}},
        {"a lock's later record wins",
         {Saved(false, false, {{0, true}, {0, false}})},
         {false, false, false},
         {false, false, false}},
        {"the records after an unknown lock are not applied",
         {Saved(false, false, {{0, true}, {99, true}, {1, true}, {2, true}})},
         {true, false, false},
         {true, false, false}},
        {"a region saved twice",
         {Saved(true, false), Saved(true, false)},
         {false, false, false},
         {true, true, true}},
        {"a record that is no region's stops the restore",
         {Saved(true, false), std::make_shared<SaveSystem::AreaItemData>()},
         {false, false, false},
         {true, true, true}},
        {"a region the map lists twice",
         {Saved(true, false)},
         {false, false, false},
         {false, false, false},
         false,
         true},
        {"a save a progress reset clears",
         {Saved(true, false)},
         {false, false, false},
         {true, true, true},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases must not inherit a farm or a save from the one before. The currency, the records
        // and the lock flag are then all set before Build.
        Restart();
        MetaWorld::CurrencySystemAdapter::PrepareCurrency();
        SaveSystem::SaveSystemAdapter::Data().MapItemsData() = c.saved;
        SaveSystem::SaveSystemCore::SetSystemLocked(c.progressReset);
        nlohmann::json locks = nlohmann::json::parse(R"([
            {"region": 1, "pointsToUnlock": 3, "cellPrice": 2,
             "groups": [{"cells": [[1, 0], [2, 0]], "item": {"type": "Chest", "level": 1}}]},
            {"region": 2, "pointsToUnlock": 4}])");
        // The second entry for region 1 has neither cell price nor groups; the repeated id alone
        // is what the case is about.
        if (c.regionListedTwice) {
            locks.push_back({{"region", 1}, {"pointsToUnlock", 3}});
        }
        Build({"111", "222"}, locks);
        // Checked before Start to show that the choice is made while building. The same check
        // after Start shows that the restore neither adds nor removes parts.
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(lock(x, 0).Collider() == nullptr, c.bare[x]) << "as built " << x;
        }
        Start();
        for (int x = 0; x < 3; ++x) {
            WorldVirtualArea& built = lock(x, 0);
            EXPECT_EQ(built.IsUnlocked(), c.open[x]) << x;
            EXPECT_EQ(built.Collider() == nullptr, c.bare[x]) << x;
            EXPECT_EQ(built.transform().Find("Price/PriceText") == nullptr, c.bare[x]) << x;
            // A bare lock still has its progress object, which holds the points for saving; only
            // the cover inside it is missing.
            EXPECT_EQ(built.Progress()->Clouds() == nullptr, c.bare[x]) << x;
            EXPECT_EQ(built.TileSprite().name, "area_lock") << x;
        }
        EXPECT_NE(lock(0, 1).Collider(), nullptr) << "the clouded region's locks are whole";
        region(1).SaveRegionProgress();  // the save finds every lock's progress, bare or whole
        const auto record = Record(1);
        ASSERT_NE(record, nullptr);
        // Three entries with ids 0, 1 and 2 are expected even where the save listed lock 99 or
        // lock 0 twice, so the list is made from the region's locks and not carried over from the
        // old record. The size is asserted first because the loop indexes into it.
        ASSERT_EQ(record->areaLockData.size(), 3u);
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(record->areaLockData[static_cast<size_t>(x)]->id, x);
        }
    }
}

// A bare lock still draws its cover's skin as it starts: what the farm draws at random afterwards is
// the same whether its locks start open or under clouds.
TEST_F(WorldAreasTest, LocksBuiltBareLeaveTheRandomDrawsOfTheFarmAsTheyWere) {
    std::vector<int> next;
    for (const bool open : {false, true}) {
        Restart();
        MetaWorld::CurrencySystemAdapter::PrepareCurrency();
        if (open) {
            SaveSystem::SaveSystemAdapter::Data().MapItemsData() = {Saved(true, false)};
        }
        Build({"111"}, nlohmann::json::parse(R"([{"region": 1, "pointsToUnlock": 3}])"));
        Start();
        EXPECT_EQ(lock(0, 0).Collider() == nullptr, open);
        // One draw after each start, from a range of about a billion values, so that two equal
        // results are hardly chance. The comparison relies on both runs starting the generator
        // from the same state.
        next.push_back(engine::Random::Range(0, 1 << 30));
    }
    EXPECT_EQ(next[0], next[1]);
}

// Should a bare lock ever stand closed again, it is given its parts first, as a whole lock has them.
TEST_F(WorldAreasTest, ABareLockClosedAgainGetsItsPartsFirst) {
    SaveSystem::SaveSystemAdapter::Data().MapItemsData() = {Saved(true, false)};
    Build({"1"}, nlohmann::json::parse(R"([{"region": 1, "pointsToUnlock": 3, "cellPrice": 4}])"));
    Start();
    WorldVirtualArea& bare = lock(0, 0);
    ASSERT_EQ(bare.Collider(), nullptr);
    // Closes the lock again, revealed and without an opening animation. The missing parts must
    // exist before this call switches them on.
    bare.SetActivity(true, false, false);
    ASSERT_NE(bare.Collider(), nullptr);
    EXPECT_TRUE(bare.Collider()->enabled());
    EXPECT_TRUE(bare.AreaLockRenderer()->enabled());
    EXPECT_TRUE(bare.Progress()->Preview()->enabled());
    EXPECT_TRUE(bare.Progress()->Clouds()->hidden());
    ASSERT_NE(bare.transform().Find("AreaLockProgress/Canvas/PointsText"), nullptr);
    // The saved region was open but recorded no payment for the lock, so it starts at 0 of 4.
    EXPECT_EQ(bare.Progress()->PointsText()->text(), "0/4");
    // One point of 4 leaves 3. The progress text counts what is paid, while the price label counts
    // what remains; a frame is run before the label is read.
    bare.SpentPoints(1, true);
    Step();
    const engine::Transform* price = bare.transform().Find("Price/PriceText");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->gameObject().GetComponent<engine::Text>()->text(), "3");
    EXPECT_TRUE(bare.Progress()->Display()->enabled()) << "the payment shows the display";
}

TEST_F(WorldAreasTest, CloudsDrawAboveTheirCellUnlessTheCloudsOfTheRowBeforeCoverThem) {
    Build({"11", "22"}, nlohmann::json::parse(
                            R"([{"region": 1, "pointsToUnlock": 1}, {"region": 2, "pointsToUnlock": 2}])"));
    Start();
    auto order = [&](int x, int y) {
        return lock(x, y).Progress()->Clouds()->MeshRenderer()->sortingOrder();
    };
    // The order of the cell itself, against which the covers are measured.
    auto base = [&](int x, int y) { return map_->GetSortingOrder({x, y}); };
    EXPECT_EQ(order(0, 1), base(0, 1)) << "the row before is under clouds";
    EXPECT_EQ(order(0, 0), base(0, 0)) << "the first row counts itself";
    SetTracks(1);
    // One track buys region 1, the row in front. Its clouds no longer hide the second row's cells,
    // so the covers there move one step above their own cell.
    region(1).TryToUnlock();
    RunReveal();
    EXPECT_EQ(order(1, 1), base(1, 1) + 1) << "the row before is revealed";
}

}  // namespace
