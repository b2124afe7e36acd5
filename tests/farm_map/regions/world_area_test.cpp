/*
 * Follows regions of the farm map from under the clouds to fully open. A reveal needs a balance of
 * Tracks and takes some time; after it the locks are paid one by one, and the last one opens the
 * region. The tests look at the same region through its label, its locks and its save record,
 * which have to agree. Frames pass only when a test runs them, and the tests of records and titles
 * work on the built map without starting the registry.
 */
#include "farm_map/regions/world_area.h"

#include <gtest/gtest.h>

#include "tests/farm_map/regions/region_fixture.h"

namespace {

using MetaWorld::WorldArea;

// Two regions of two cells each, under clouds: region 1 for 12 Tracks, region 2 for a second
// figure of 8 only. Lock prices 3.
class WorldAreaTest : public hayloft::testing::RegionFixture {
  protected:
    // The base SetUp comes first because it prepares the currency. The row "1122" gives cells 0
    // and 1 to region 1 and cells 2 and 3 to region 2, so lock(0, 0) and lock(1, 0) are the two
    // locks of region 1.
    void SetUp() override {
        RegionFixture::SetUp();
        Build({"1122"}, nlohmann::json::parse(R"([
            {"region": 1, "pointsToUnlock": 12, "cellPrice": 3},
            {"region": 2, "currencyToUnlock": 8, "cellPrice": 3}])"));
    }
};

TEST_F(WorldAreaTest, ARevealNeedsTheTracksTheLabelShowsAndSpendsNone) {
    Start();
    struct Row {
        int id, tracks;
        bool reveals;
    };
    // The rows share one world, so the failing row of a region must come before the one that
    // reveals it. The limit itself is enough: 11 of 12 does nothing, 12 reveals, and the balance
    // is still 12 afterwards.
    for (const Row row : {Row{1, 11, false}, Row{1, 12, true}, Row{2, 7, false}, Row{2, 8, true}}) {
        SCOPED_TRACE(std::to_string(row.id) + " with " + std::to_string(row.tracks));
        SetTracks(row.tracks);
        region(row.id).Label()->TryOpen();
        EXPECT_EQ(region(row.id).isInClouds, !row.reveals);
        EXPECT_EQ(MetaWorld::CurrencySystemAdapter::TracksGet(), row.tracks);
    }
}

TEST_F(WorldAreaTest, TheRevealEndsAfterTheLabelsAnimationWithTheRecordWritten) {
    Start();
    int raised = 0;
    bool recordedFirst = false;
    auto listener = WorldArea::OnUnlockRegion().Subscribe([&](WorldArea& revealed) {
        ++raised;
        // Read inside the event, so it shows that the record is written before listeners are
        // called; they can rely on the save.
        recordedFirst = !Record(revealed.id)->isInClouds;
    });
    SetTracks(12);
    region(1).TryToUnlock();
    // The flag changes at once, while the clouds are still drawn and the event is still to come.
    // Code that needs the end of the reveal has to wait for the event, not look at the flag.
    EXPECT_FALSE(region(1).isInClouds) << "at once";
    region(1).Label()->SetVisible(true);
    EXPECT_FALSE(region(1).Label()->IsVisible()) << "an unlocking label ignores SetVisible";
    RunFor(0.8);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(lock(0, 0).Progress()->Clouds()->MeshRenderer()->enabled());
    RunReveal();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(recordedFirst);
    EXPECT_TRUE(lock(0, 0).Collider()->enabled()) << "the locks stand on their cells, tappable";
    EXPECT_FALSE(lock(0, 0).Progress()->Clouds()->MeshRenderer()->enabled());
    region(1).TryToUnlock();
    RunReveal();
    EXPECT_EQ(raised, 1) << "a revealed region is not revealed again";
}

TEST_F(WorldAreaTest, PayingTheLastLockOpensTheRegionAndItsRecord) {
    Start();
    SetTracks(12);
    region(1).TryToUnlock();
    RunReveal();
    lock(0, 0).SpentPoints(3, true);
    EXPECT_FALSE(region(1).isOpen);
    // The price is 3, and the 4 paid is kept in full in the record, not cut down to the price. The
    // region opens only now, as its last lock is paid.
    lock(1, 0).SpentPoints(4, true);
    EXPECT_TRUE(region(1).isOpen);
    const auto record = Record(1);
    ASSERT_EQ(record->areaLockData.size(), 2u);
    EXPECT_TRUE(record->isOpen);
    EXPECT_EQ(record->areaLockData[1]->spentPoints, 4);
    for (const auto& saved : record->areaLockData) {
        EXPECT_TRUE(saved->isOpen);
    }
}

TEST_F(WorldAreaTest, ARecordRestoresTheLocksOpenWinningOverClouds) {
    struct Row {
        bool isOpen, isInClouds;
        int spentFirst;
        bool firstOpen, firstInClouds, secondOpen;
    };
    // In the first row the region is open and in clouds at once: open wins, and both locks open
    // though the first has paid 0. In the last row the second lock has paid 1 of 3, so 2 are left.
    for (const Row row : {Row{true, true, 0, true, false, true}, Row{false, true, 0, false, true, false},
                          Row{false, false, 3, true, false, false}}) {
        SCOPED_TRACE(std::to_string(row.isOpen) + std::to_string(row.isInClouds));
        auto record = std::make_shared<SaveSystem::RegionData>();
        record->id = 1;
        record->isOpen = row.isOpen;
        record->isInClouds = row.isInClouds;
        for (int index : {0, 1}) {
            auto saved = std::make_shared<SaveSystem::AreaLockData>();
            saved->id = index;
            saved->spentPoints = index == 0 ? row.spentFirst : 1;
            saved->isOpen = index == 0 && row.spentFirst >= 3;
            record->areaLockData.push_back(saved);
        }
        // The same region is restored for each row, so a restore must also undo the one before:
        // the locks opened by the first row are locked again in the second.
        region(1).OnCreate(record, false, nullptr);
        EXPECT_EQ(lock(0, 0).IsUnlocked(), row.firstOpen);
        EXPECT_EQ(lock(0, 0).IsInClouds(), row.firstInClouds);
        EXPECT_EQ(lock(1, 0).IsUnlocked(), row.secondOpen);
        if (!row.isOpen && !row.isInClouds) {
            EXPECT_EQ(lock(1, 0).Progress()->spentPoints, 1);
            EXPECT_EQ(lock(1, 0).PointsToUnlock(), 2);
        }
    }
    auto stranger = std::make_shared<SaveSystem::RegionData>();
    stranger->id = 1;
    stranger->areaLockData.push_back(std::make_shared<SaveSystem::AreaLockData>());
    // The region has no lock 77; such an entry is logged and does not stop the restore.
    stranger->areaLockData.back()->id = 77;
    region(1).OnCreate(stranger, false, nullptr);
    EXPECT_TRUE(log().Contains("Failt to find area lock '77' in 1 region;"));
}

// A lock the save says has paid less than nothing stays locked and keeps its record as it was until
// the player pays into it; a lock listed twice is one lock.
TEST_F(WorldAreaTest, ALockThatPaidLessThanNothingStaysLockedAndKeepsItsRecord) {
    auto record = std::make_shared<SaveSystem::RegionData>();
    record->id = 1;
    record->isInClouds = false;
    auto damaged = std::make_shared<SaveSystem::AreaLockData>();
    damaged->id = 0;
    damaged->spentPoints = -16777216;
    auto second = std::make_shared<SaveSystem::AreaLockData>();
    second->id = 1;
    second->spentPoints = 2;
    // The repeated entry must not count twice: the region's state below has two locks, not three.
    record->areaLockData = {damaged, second, second};
    region(1).OnCreate(record, false, nullptr);
    EXPECT_FALSE(lock(0, 0).IsUnlocked());
    EXPECT_EQ(lock(0, 0).Progress()->spentPoints, 0);
    EXPECT_EQ(lock(1, 0).Progress()->spentPoints, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "has paid -16777216, less than nothing"));

    ASSERT_EQ(region(1).ObjectState()->areaLockData.size(), 2u);
    // Compares pointers: the region still holds the very entry it was given, with the negative
    // figure, although the progress above reads 0.
    EXPECT_EQ(region(1).ObjectState()->areaLockData[0], damaged);
    lock(0, 0).SpentPoints(1, true);
    // The payment counts from 0 and not from the negative figure, so the record now says 1.
    EXPECT_EQ(region(1).ObjectState()->areaLockData[0]->spentPoints, 1);
}

TEST_F(WorldAreaTest, TheLabelShowsTheBalanceWhileShortAndThePanelOnceAffordable) {
    Start();
    MetaWorld::RegionUI& label = *region(1).Label();
    struct Row {
        int tracks;
        const char* text;
        bool shortOfTracks;
    };
    for (const Row row : {Row{7, "7 / 12", true}, Row{20, "20 / 12", false}}) {
        // No frame runs between the change and the checks, so the label must follow the balance at
        // once. With 20 Tracks the text is still updated, though it is hidden and the panel shown
        // in its place.
        SetTracks(row.tracks);  // the label follows the balance
        EXPECT_EQ(label.PointsText()->text(), row.text);
        EXPECT_EQ(label.PointsText()->enabled(), row.shortOfTracks);
        EXPECT_EQ(label.TextBackImage()->enabled(), row.shortOfTracks);
        EXPECT_EQ(label.CanOpenPanel()->activeSelf(), !row.shortOfTracks);
    }
    SetTracks(0);
    EXPECT_EQ(region(2).Label()->PointsText()->text(), "0 / 8") << "the second figure as the need";
}

TEST_F(WorldAreaTest, TheDebugRevealLeavesEveryLockOpenAfterItsRoutine) {
    Start();
    // The balance is 0 here and the region needs 12, so the forced way does not ask for Tracks.
    // The region counts as open at once; its locks and cells are checked only after the routine
    // has run.
    region(1).ForceUnlock();
    EXPECT_TRUE(region(1).isOpen);
    RunReveal();
    EXPECT_TRUE(lock(0, 0).IsUnlocked());
    EXPECT_TRUE(lock(1, 0).IsUnlocked());
    EXPECT_TRUE(cell(0, 0).Interactable());
    EXPECT_TRUE(Record(1)->isOpen);
    region(2).isInClouds = false;
    region(2).ForceUnlock();
    EXPECT_FALSE(lock(2, 0).IsUnlocked()) << "a region out of the clouds is left alone";
}

// Each region has one price set, and the title carries only that one: 12 as tracks, 8 as money.
TEST_F(WorldAreaTest, TheTitleNamesThePricesThatAreSet) {
    EXPECT_EQ(region(1).GetWorldAreaTitle(), "World Area [1], tracks 12");
    EXPECT_EQ(region(2).GetWorldAreaTitle(), "World Area [2], money 8");
}

}  // namespace
