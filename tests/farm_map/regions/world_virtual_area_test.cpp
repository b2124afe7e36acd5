/*
 * Checks a single lock: payments, the three activity flags, the cover's animation, the item hidden
 * under a group, and taps. SpentPoints adds to the lock's progress and, once the price is reached,
 * opens the lock, frees its cell and raises the unlock event; the region's record is updated along
 * the way. In a group, the cells and the item are held back until the last lock is paid. The tests
 * start from closed, revealed locks, which the fixture sets directly instead of buying the region.
 */
#include "farm_map/regions/world_virtual_area.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/animation/skeleton_animation.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/regions/clouds_view.h"
#include "tests/farm_map/regions/region_fixture.h"

namespace {

using MetaWorld::WorldVirtualArea;

// One revealed region of 4 x 2 cells at 12 points each; the three cells of the top row left form a
// group hiding a crop, the main lock on (0, 0).
class WorldVirtualAreaTest : public hayloft::testing::RegionFixture {
  protected:
    void SetUp() override {
        RegionFixture::SetUp();
        BuildMap();
    }
    // A fresh map over the one before.
    void BuildMap() {
        Build({"1111", "1111"}, nlohmann::json::parse(R"([{"region": 1, "pointsToUnlock": 1, "cellPrice": 12,
            "groups": [{"cells": [[0, 0], [1, 0], [2, 0]],
                        "item": {"type": "AgriculturalCrops", "level": 1}}]}])"));
        Start();
        // Takes all eight locks out of the clouds by hand, so no test has to pay for the region or
        // wait for its reveal. With the last flag false the covers go at once, without an
        // animation.
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 2; ++y) {
                lock(x, y).SetActivity(true, false, false);
            }
        }
    }
    // PointsToUnlock is what remains, so a part-paid lock receives just the rest. It turns
    // negative after an overpayment, so this is meant for locks that are still closed.
    void PayInFull(WorldVirtualArea& area) { area.SpentPoints(area.PointsToUnlock(), true); }
};

TEST_F(WorldVirtualAreaTest, PaymentsAddUpAndOpenTheLockAtItsPrice) {
    WorldVirtualArea& area = lock(3, 1);
    // A maximum of 24, twice the price, shows that the bar is scaled: 5 of 12 points give 5 / 12 *
    // 24 = 10.
    area.Progress()->Bar()->SetMaxValue(24.0f);
    area.SpentPoints(5, true);
    EXPECT_EQ(area.Progress()->PointsText()->text(), "5/12");
    EXPECT_FLOAT_EQ(area.Progress()->Bar()->value(), 10.0f);
    EXPECT_FALSE(area.IsUnlocked());
    EXPECT_FALSE(cell(3, 1).Interactable());
    EXPECT_EQ(area.PointsToUnlock(), 7);

    int unlocks = 0;
    auto counted = WorldVirtualArea::OnUnlock().Subscribe([&](WorldVirtualArea&) { ++unlocks; });
    // 5 + 17 = 22 points against a price of 12. The surplus is kept, so the remainder is 12 - 22 =
    // -10, and the unlock event still comes once.
    area.SpentPoints(17, true);  // no upper bound
    EXPECT_TRUE(area.IsUnlocked());
    EXPECT_EQ(area.Progress()->spentPoints, 22);
    EXPECT_EQ(area.PointsToUnlock(), -10);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(cell(3, 1).Interactable());
    // The last entry belongs to (3, 1), the last cell of the map.
    EXPECT_TRUE(Record(1)->areaLockData.back()->isOpen) << "the region's record follows every payment";
}

TEST_F(WorldVirtualAreaTest, ActivityDecidesTapsPictureCoverAndCell) {
    // The first three values are the arguments of SetActivity in their order, the other four what
    // must follow from them.
    struct Row {
        bool b, inClouds, unlocking;
        bool unlocked, collider, picture, cellUsable;
    };
    // A false first flag means unlocked: no picture, no taps on the lock, and a usable cell. While
    // it is true, clouds switch off the collider but leave the picture on.
    const std::array<Row, 4> rows{{
        {true, true, false, false, false, true, false},
        {true, false, true, false, true, true, false},
        {true, false, false, false, true, true, false},
        {false, false, false, true, false, false, true},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.b) + std::to_string(row.inClouds) + std::to_string(row.unlocking));
        WorldVirtualArea& area = lock(3, 0);  // a lone lock
        // Switched on before each row, so a cover that is gone afterwards was removed by
        // SetActivity and not by the row before.
        area.Progress()->SetCloudsActive(true);  // the cover over its cell
        area.SetActivity(row.b, row.inClouds, row.unlocking);
        EXPECT_EQ(area.IsUnlocked(), row.unlocked);
        EXPECT_EQ(area.Collider()->enabled(), row.collider);
        EXPECT_EQ(area.AreaLockRenderer()->enabled(), row.picture);
        EXPECT_EQ(cell(3, 0).Interactable(), row.cellUsable);
        if (row.unlocking) {
            // The cover puffs away, and is gone when its animation has played.
            EXPECT_TRUE(area.Progress()->Clouds()->MeshRenderer()->enabled()) << "puffing";
            RunFor(1.0);
        }
        EXPECT_EQ(area.Progress()->Clouds()->MeshRenderer()->enabled(), row.inClouds) << "cover";
    }
}

TEST_F(WorldVirtualAreaTest, ACoverPuffsAwayOnceAndComesBackWhole) {
    MetaWorld::CloudsView& cover = *lock(3, 1).Progress()->Clouds();
    engine::Transform& cloud = cover.transform();
    // Asks the component at each call, so the name is the animation playing at that moment.
    const auto playing = [&cloud] {
        return cloud.gameObject().GetComponent<engine::SkeletonAnimation>()->AnimationName();
    };
    ASSERT_FALSE(cover.MeshRenderer()->enabled()) << "the revealed lock's cover went at once";
    cover.SetVisible(true);  // back over its cell
    EXPECT_TRUE(cover.MeshRenderer()->enabled());
    Step();
    cover.HideAsUnlock();
    EXPECT_EQ(playing(), "Destroy");
    // The two waits add up to one second, by which time the puff has ended, the renderer is off
    // and the scale is 0.
    RunFor(0.3);
    EXPECT_TRUE(cover.MeshRenderer()->enabled()) << "puffing";
    RunFor(0.7);
    EXPECT_FALSE(cover.MeshRenderer()->enabled());
    EXPECT_FLOAT_EQ(cloud.localScale().x, 0.0f);
    // A later payment of the lock hides it again: it does not come back to vanish a second time.
    cover.HideAsUnlock();
    Step();
    EXPECT_FALSE(cover.MeshRenderer()->enabled());
    EXPECT_FLOAT_EQ(cloud.localScale().x, 0.0f);

    // Shown again, it is whole; shown during a puff, it stays.
    cover.SetVisible(true);
    RunFor(0.5);
    EXPECT_TRUE(cover.MeshRenderer()->enabled());
    EXPECT_EQ(playing(), "Idle");
    EXPECT_FLOAT_EQ(cloud.localScale().x, 1.0f);
    cover.HideAsUnlock();
    // The cover is shown again 0.3 seconds into the puff. The following second outlasts the rest
    // of the animation, so an ending that was not cancelled would hide or shrink the cover by
    // then.
    RunFor(0.3);
    cover.SetVisible(true);
    RunFor(1.0);
    EXPECT_TRUE(cover.MeshRenderer()->enabled());
    EXPECT_FLOAT_EQ(cloud.localScale().x, 1.0f);
}

TEST_F(WorldVirtualAreaTest, AGroupReleasesItsItemWhenItsLastLockOpensWhateverTheOrder) {
    // Each of the three locks comes last once, the main lock (0, 0) in the second order.
    const std::array<std::array<int, 3>, 3> orders{{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        // Payments stay on a lock, so each order needs a new map. The reference to the main lock
        // is taken only afterwards, since the rebuild replaces the locks.
        BuildMap();
        WorldVirtualArea& main = lock(0, 0);
        PayInFull(lock(order[0], 0));
        PayInFull(lock(order[1], 0));
        EXPECT_FALSE(main.HasPendingContent()) << "nothing before the group is complete";
        // Two of the three locks are paid, yet even their cells stay unusable, and the preview on
        // the main lock remains.
        for (int x = 0; x < 3; ++x) {
            EXPECT_FALSE(cell(x, 0).Interactable()) << x;
        }
        EXPECT_EQ(main.Progress()->Preview()->enabled(), true);
        // Without a map to stand on, the crop waits on the main lock instead of being lost.
        PayInFull(lock(order[2], 0));
        EXPECT_TRUE(main.HasPendingContent());
        for (int x = 0; x < 3; ++x) {
            EXPECT_TRUE(cell(x, 0).Interactable()) << x;
            EXPECT_FALSE(lock(x, 0).Progress()->Preview()->enabled()) << x;
        }
    }
    EXPECT_TRUE(log().Contains("No map to put an item on"));
}

TEST_F(WorldVirtualAreaTest, ATapShowsTheProgressForAMomentOnlyWhileTapsAreAllowed) {
    WorldVirtualArea& area = lock(3, 1);
    // The permission is static and outlives a lock, so the test sets both values itself and ends
    // with taps allowed.
    Map2DragNDrop::Map2dDragNDropCore::SetCanTap(false);
    area.OnReleaseClick();
    EXPECT_FALSE(area.Progress()->Display()->enabled());
    Map2DragNDrop::Map2dDragNDropCore::SetCanTap(true);
    area.OnReleaseClick();
    EXPECT_TRUE(area.Progress()->Display()->enabled());
    // The display is on right after the tap and must have gone by itself after 1.1 seconds, with
    // no second tap.
    RunFor(1.1);
    EXPECT_FALSE(area.Progress()->Display()->enabled());
}

}  // namespace
