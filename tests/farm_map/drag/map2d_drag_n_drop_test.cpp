// Touches on map items through the map camera: the steps of a touch, the follow and its speed ramp,
// the 0.18 rule on release, the glides, the drawing order while held, and the drag switches.

#include "farm_map/drag/map2d_drag_n_drop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/items/area_item_focus.h"
#include "tests/support/grid_fixture.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/map_drag_scene.h"
#include "tests/support/world_options.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::test::Gestures;
using hayloft::testing::FixtureGrid;
using hayloft::testing::GridInvariantViolations;
using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using Map2DragNDrop::DragState;
using Map2DragNDrop::Map2dDragNDrop;
using Map2DragNDrop::Map2dDragNDropCore;
using ::testing::IsEmpty;

constexpr Vector2 kDragOffset{-0.25f, 0.25f};

// What a draggable raised, in order; a run of the same entry, or of the same pair of entries (the
// per-frame steps), is kept once.
class StepJournal {
  public:
    explicit StepJournal(Map2dDragNDrop& dragNDrop) {
        subscriptions_.push_back(dragNDrop.Tap().Subscribe([this](Vector2) { Note("Tap"); }));
        subscriptions_.push_back(dragNDrop.BeforeDrag().Subscribe([this](Vector2) { Note("BeforeDrag"); }));
        subscriptions_.push_back(dragNDrop.Drag().Subscribe([this](Vector2) { Note("Drag"); }));
        subscriptions_.push_back(
            dragNDrop.AlfaRelease().Subscribe([this](Map2dDragNDrop&) { Note("AlfaRelease"); }));
        subscriptions_.push_back(dragNDrop.Cancel().Subscribe(
            [this](bool pushed) { Note(pushed ? "Cancel(true)" : "Cancel(false)"); }));
        Map2dDragNDrop* own = &dragNDrop;
        subscriptions_.push_back(Map2dDragNDrop::Focus().Subscribe([this, own](Map2dDragNDrop& d) {
            if (&d == own) {
                Note("Focus");
            }
        }));
        subscriptions_.push_back(Map2dDragNDrop::Release().Subscribe([this, own](Map2dDragNDrop& d, Vector2) {
            if (&d == own) {
                Note("Release");
            }
        }));
    }
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& entry : entries_) {
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }
    void Clear() { entries_.clear(); }

  private:
    void Note(std::string entry) {
        entries_.push_back(std::move(entry));
        const size_t n = entries_.size();
        if (n >= 2 && entries_[n - 1] == entries_[n - 2]) {
            entries_.pop_back();
        } else if (n >= 4 && entries_[n - 1] == entries_[n - 3] && entries_[n - 2] == entries_[n - 4]) {
            entries_.resize(n - 2);
        }
    }

    std::vector<std::string> entries_;
    std::vector<engine::Subscription> subscriptions_;
};

// The 5 x 5 farm of map_drag_scene.h, its centre cell (2, 2) at the world origin, with a one-cell
// item on it and another on (2, 1) above.
class DragTest : public engine::test::WorldTest {
  protected:
    DragTest() : WorldTest(hayloft::testing::WithFrameTime(1.0 / 60.0)) {}

    void SetUp() override {
        scene_.emplace(hayloft::testing::BuildMapDragScene());
        fixture_ = &scene_->grid;
        item_ = fixture_->AddItem("item", DragSize::One, {2, 2});
        neighbour_ = fixture_->AddItem("neighbour", DragSize::One, {2, 1});
        journal_.emplace(*item_);
        Step();
    }

    // Lets glides and the camera settle, and the double-tap window pass.
    void Settle() { RunFor(1.0); }
    Vector3 Centre(int x, int y) const { return fixture_->CellCentre(x, y); }
    Vector3 Position(const AreaItemDragNDrop* item) const { return item->Movable().position(); }
    engine::Vector2Int MainOf(const AreaItemDragNDrop* item) const {
        return item->GridItem()->HoldPosition().gridPosition;
    }
    int RestingOrder(const AreaItemDragNDrop* item) const {
        return MetaWorld::WorldTilemapMeta::SortingOrderAt(MainOf(item));
    }

    std::optional<hayloft::testing::MapDragScene> scene_;
    FixtureGrid* fixture_ = nullptr;
    AreaItemDragNDrop* item_ = nullptr;
    AreaItemDragNDrop* neighbour_ = nullptr;
    std::optional<StepJournal> journal_;
};

// One row per line of the touch table in map2d_drag_n_drop.h that ends a touch.
TEST_F(DragTest, TouchesRaiseTheirStepsAndEndHomeOrPlaced) {
    struct Case {
        const char* name;
        std::function<void(Gestures&, Vector3 centre)> gesture;
        const char* steps;
        engine::Vector2Int endsOn;
    };
    const Vector3 right{0.8f, 0.0f, 0.0f};
    const Case cases[] = {
        {"tap on the item",
         [](Gestures& g, Vector3 c) { g.TapWorld(c); },
         "Tap Focus BeforeDrag Focus AlfaRelease Cancel(false)",
         {2, 2}},
        {"tap 0.3 from the reference point",
         [](Gestures& g, Vector3 c) {
             g.TapWorld(c + Vector3{0.3f, 0.0f});
         },
         "Tap Focus BeforeDrag Focus AlfaRelease Release Cancel(true)",
         {2, 2}},
        {"moved 0.17 and lifted",
         [](Gestures& g, Vector3 c) {
             g.DragWorld(c, c + Vector3{0.17f, 0.0f}, 0.3);
         },
         "Tap Focus BeforeDrag Focus AlfaRelease Cancel(false)",
         {2, 2}},
        {"dragged onto the next cell",
         [right](Gestures& g, Vector3 c) {
             g.DragWorld(c, c + Vector3{1.0f, 0.0f} - Vector3(kDragOffset), 1.2);
         },
         "Tap Focus BeforeDrag Focus Drag AlfaRelease Release Cancel(true)",
         {3, 2}},
        {"dragged onto the neighbour, which makes way",
         [](Gestures& g, Vector3 c) {
             g.DragWorld(c, c + Vector3{0.0f, 1.0f} - Vector3(kDragOffset), 1.2);
         },
         "Tap Focus BeforeDrag Focus Drag AlfaRelease Release Cancel(true)",
         {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fixture_->grid().PutOnGrid(*item_, engine::Vector2Int{2, 2}, true));
        journal_->Clear();
        Gestures g = gestures();
        c.gesture(g, Position(item_));
        EXPECT_EQ(journal_->Text(), c.steps);
        EXPECT_EQ(item_->State(), DragState::Release);
        EXPECT_EQ(MainOf(item_), c.endsOn);
        EXPECT_THAT(GridInvariantViolations(fixture_->grid()), IsEmpty());
        Settle();
        EXPECT_EQ(Position(item_), Centre(c.endsOn.x, c.endsOn.y));
    }
    EXPECT_NE(MainOf(neighbour_), MainOf(item_));
}

TEST_F(DragTest, FollowsTheFingerWithASpeedThatRampsUpOverASecond) {
    struct Sample {
        Vector2 pointer;
        Vector3 position;
        float speed;
    };
    std::vector<Sample> samples;
    auto drag = item_->Drag().Subscribe([&](Vector2 pointer) {
        samples.push_back({pointer, Position(item_), item_->DragSpeedNow()});
    });
    const Vector3 start = Position(item_);

    // The first step already half a unit away: the ramp starts there and the same step moves the item
    // with speed 8.
    Gestures g = gestures();
    g.DragWorld(start, start + Vector3{1.5f, 0.0f}, 1.5);
    ASSERT_GE(samples.size(), 3u);
    EXPECT_FLOAT_EQ(samples[0].speed, Map2dDragNDropCore::DragCalibratingSpeed);
    const float k = static_cast<float>(1.0 / 60.0) * Map2dDragNDropCore::DragCalibratingSpeed;
    const Vector2 target = samples[0].pointer + kDragOffset;
    const Vector2 expected = Vector2(samples[0].position) + (target - Vector2(samples[0].position)) * k;
    EXPECT_NEAR(samples[1].position.x, expected.x, 1e-4f);
    EXPECT_NEAR(samples[1].position.y, expected.y, 1e-4f);
    // Half a second in, about halfway up the ramp; after a second, one above the top speed, and the
    // item sits on the follow target.
    const Sample& half = samples[30];
    EXPECT_NEAR(half.speed, 8.0f + 92.0f * 0.5f, 4.0f);
    EXPECT_FLOAT_EQ(samples.back().speed, Map2dDragNDropCore::DragSpeed + 1.0f);
    EXPECT_NEAR(samples.back().position.x, samples[samples.size() - 2].pointer.x + kDragOffset.x, 1e-3f);
    EXPECT_FLOAT_EQ(item_->DragSpeedNow(), 101.0f);

    // Released halfway: the speed stays where the ramp stopped until the next drag restarts it.
    Settle();
    samples.clear();
    g.DragWorld(Position(item_), Position(item_) + Vector3{-1.5f, 0.0f}, 0.5);
    const float stopped = item_->DragSpeedNow();
    EXPECT_NEAR(stopped, 8.0f + 92.0f * 0.48f, 4.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(item_->DragSpeedNow(), stopped);
}

TEST_F(DragTest, AGlidingItemTakesNoTouchButADoubleTapStillReachesIt) {
    int doubleTaps = 0;
    auto doubled = item_->DoubleTapEvent().Subscribe([&] { ++doubleTaps; });
    Gestures g = gestures();
    g.DoubleTapWorld(Position(item_));
    // The first tap's glide home runs for about 0.71 s: the second touch-down enters no Tap.
    EXPECT_EQ(journal_->Text(), "Tap Focus BeforeDrag Focus AlfaRelease Cancel(false)");
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_FALSE(item_->CanTapNow());
    Settle();
    EXPECT_TRUE(item_->CanTapNow());

    // A touch refused that way never raises the item's drawing order, since nothing would lower it.
    g.TapWorld(Position(item_));
    RunFor(0.5);
    g.TapWorld(Position(item_));
    EXPECT_EQ(item_->GridItem()->GetSortingOrder(), RestingOrder(item_));
}

TEST_F(DragTest, AHeldItemIsDrawnInFrontWithItsMarkerBelow) {
    input().TouchDown(0, Gestures::ToScreen(Position(item_)));
    Step();
    const int resting = RestingOrder(item_);
    EXPECT_EQ(item_->GridItem()->GetSortingOrder(), resting + MetaWorld::GridItem::SortingOrderOnDrag);
    EXPECT_EQ(item_->ItemFocus()->FocusSortingOrder(),
              resting + MetaWorld::GridItem::SortingOrderOnDrag - AreaItemDragNDrop::SortingOrderOnDragFocus);
    input().TouchUp(0, Gestures::ToScreen(Position(item_)));
    Step();
    EXPECT_EQ(item_->GridItem()->GetSortingOrder(), resting);
    EXPECT_EQ(item_->ItemFocus()->FocusSortingOrder(), resting - AreaItemDragNDrop::SortingOrderOnDragFocus);
}

TEST_F(DragTest, TheDragLockStopsTheFollowButTheTouchStillEnds) {
    const Vector3 start = Position(item_);
    input().TouchDown(0, Gestures::ToScreen(start));
    Step();
    for (int i = 1; i <= 30; ++i) {
        input().TouchMove(0, Gestures::ToScreen(start + Vector3{0.05f * static_cast<float>(i), 0.0f}));
        Step();
    }
    EXPECT_EQ(item_->State(), DragState::Drag);
    // Two fingers: the map locks the drag.
    Map2dDragNDropCore::SetIsLock(true);
    EXPECT_FALSE(Map2dDragNDropCore::CanTap());
    const Vector3 locked = Position(item_);
    for (int i = 1; i <= 10; ++i) {
        input().TouchMove(0, Gestures::ToScreen(start + Vector3{1.5f, 0.1f * static_cast<float>(i)}));
        Step();
    }
    EXPECT_EQ(Position(item_), locked);
    input().TouchUp(0, Gestures::ToScreen(start + Vector3{1.5f, 1.0f}));
    Step();
    EXPECT_EQ(item_->State(), DragState::Release);
    EXPECT_THAT(journal_->Text(), ::testing::EndsWith("AlfaRelease Release Cancel(true)"));
    // Locked, a touch-down enters no Tap.
    journal_->Clear();
    Settle();
    gestures().TapWorld(Position(item_));
    EXPECT_EQ(journal_->Text(), "");
}

TEST_F(DragTest, AnItemMergedAwayOnReleaseIsLeftAlone) {
    auto merge = item_->AlfaRelease().Subscribe([](Map2dDragNDrop& d) {
        d.SetIsDestroying(true);
        static_cast<AreaItemDragNDrop&>(d).GridItem()->SelfDestroy();
    });
    gestures().DragWorld(Position(item_), Centre(3, 3) - Vector3(kDragOffset), 1.0);
    // No glide home, no placement and no drawing-order change on an object that is going.
    EXPECT_EQ(journal_->Text(), "Tap Focus BeforeDrag Focus Drag AlfaRelease");
    EXPECT_FALSE(log().Contains("YOU NOT RELEASED"));
    Step();
    EXPECT_THAT(GridInvariantViolations(fixture_->grid()), IsEmpty());
    EXPECT_FALSE(fixture_->Cell(2, 2)->IsOccupied());
}

TEST_F(DragTest, GlidesLandExactlyAndANewMoveReplacesTheOldOne) {
    item_->SetPutOffset({0.1f, 0.0f});
    const Vector3 target = Centre(0, 0);
    item_->AutoMove(target, true);
    EXPECT_EQ(Position(item_), target);  // a quick move ignores the put offset

    item_->AutoMove(Centre(4, 4), false);
    RunFor(0.3);
    EXPECT_FALSE(item_->CanTapNow());
    // Replaced halfway: only the new glide moves the item, and taps wait for its end.
    item_->AutoMove(Centre(4, 0), false);
    RunFor(0.5);
    EXPECT_FALSE(item_->CanTapNow());
    RunFor(0.3);
    EXPECT_TRUE(item_->CanTapNow());
    EXPECT_EQ(Position(item_), (Centre(4, 0) + Vector3{0.1f, 0.0f}));

    bool done = false;
    item_->AutoMove(Centre(1, 1), false, [&] { done = true; });
    RunFor(0.6);
    EXPECT_FALSE(done);
    RunFor(0.2);
    EXPECT_TRUE(done);

    // Moved while held: a warning, and the move anyway.
    input().TouchDown(0, Gestures::ToScreen(Position(item_)));
    Step();
    item_->AutoMove(Centre(1, 2), true);
    EXPECT_TRUE(log().Contains("YOU NOT RELEASED item. STATE: BeforeDrag"));
    EXPECT_EQ(Position(item_), Centre(1, 2));
}

class Map2dDragNDropCoreTest : public engine::test::WorldTest {};

TEST_F(Map2dDragNDropCoreTest, LockingClearsTheDragFlagOnceAndFlipsTapPermission) {
    int raised = 0;
    auto callback = Map2dDragNDropCore::OnDragCallback().Subscribe([&] { ++raised; });
    Map2dDragNDropCore::SetIsDragging(true);
    Map2dDragNDropCore::SetIsLock(true);
    Map2dDragNDropCore::SetIsLock(true);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(Map2dDragNDropCore::IsDragging());
    EXPECT_FALSE(Map2dDragNDropCore::CanTap());
    Map2dDragNDropCore::SetIsLock(false);
    EXPECT_TRUE(Map2dDragNDropCore::CanTap());
}

TEST_F(Map2dDragNDropCoreTest, CountsTheCellsOfEveryFootprint) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3},
                                         {5, 4}, {6, 1}, {7, 1}, {-1, 1}};
    for (const auto& [value, cells] : cases) {
        EXPECT_EQ(Map2dDragNDropCore::GetDragSizeCount(static_cast<DragSize>(value)), cells) << value;
    }
}

TEST_F(DragTest, AnUndefinedStateIsRefused) {
    EXPECT_THROW(item_->SetState(static_cast<DragState>(9)), std::out_of_range);
}

}  // namespace
