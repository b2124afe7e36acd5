// The focus marker: which item was touched last, and the merge preview's pull of a group's pictures
// onto the dragged item.

#include "farm_map/items/area_item_focus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "tests/support/map_drag_scene.h"
#include "tests/support/world_options.h"

namespace {

using engine::Vector3;
using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using Map2DragNDrop::Map2dDragNDrop;
using MetaWorld::AreaItemFocus;

class AreaItemFocusTest : public engine::test::WorldTest {
  protected:
    AreaItemFocusTest() : WorldTest(hayloft::testing::WithFrameTime(1.0 / 60.0)) {}

    void SetUp() override {
        scene_.emplace(hayloft::testing::BuildMapDragScene());
        a_ = scene_->grid.AddItem("A", DragSize::One, {1, 2});
        b_ = scene_->grid.AddItem("B", DragSize::One, {2, 2});
        c_ = scene_->grid.AddItem("C", DragSize::One, {3, 2});
        focused_ =
            AreaItemFocus::Focused().Subscribe([this](Map2dDragNDrop& d) { Note("Focused " + d.name()); });
        lost_ = AreaItemFocus::FocusLoss().Subscribe(
            [this](Map2dDragNDrop& d) { Note("FocusLoss " + d.name()); });
        Step();
    }
    void Note(std::string entry) { events_ += (events_.empty() ? "" : " ") + entry; }
    std::string TakeEvents() { return std::exchange(events_, {}); }
    void Touch(const AreaItemDragNDrop* item) {
        gestures().TapWorld(item->Movable().position());
        RunFor(1.0);  // past the glide home and the double-tap window
    }
    static AreaItemFocus& Marker(const AreaItemDragNDrop* item) { return *item->ItemFocus(); }
    static bool MarkerShown(const AreaItemDragNDrop* item) {
        return Marker(item).gameObject().GetComponent<engine::SpriteRenderer>()->enabled();
    }
    static Vector3 Picture(const AreaItemDragNDrop* item) {
        return item->GridItem()->RendererTransform()->position();
    }
    static Vector3 PictureAtRest(const AreaItemDragNDrop* item) { return item->Movable().position(); }

    std::optional<hayloft::testing::MapDragScene> scene_;
    AreaItemDragNDrop* a_ = nullptr;
    AreaItemDragNDrop* b_ = nullptr;
    AreaItemDragNDrop* c_ = nullptr;
    std::string events_;
    engine::Subscription focused_;
    engine::Subscription lost_;
};

TEST_F(AreaItemFocusTest, TheTouchedItemTakesTheFocusFromTheOneBefore) {
    EXPECT_FALSE(MarkerShown(a_));
    Touch(a_);
    EXPECT_EQ(TakeEvents(), "Focused A");
    EXPECT_TRUE(MarkerShown(a_));
    EXPECT_TRUE(Marker(a_).FocusVisibility());
    // The markers answer in the order they subscribed: A's before B's.
    Touch(b_);
    EXPECT_EQ(TakeEvents(), "FocusLoss A Focused B");
    EXPECT_FALSE(MarkerShown(a_));
    EXPECT_TRUE(MarkerShown(b_));
    // The same item again, and the before-drag steps of every touch, change nothing.
    Touch(b_);
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(AreaItemFocusTest, AnItemLeftInAPreviewLosesItsFocusOnTheNextTouch) {
    Marker(c_).ShowMergeFocus(*a_);
    EXPECT_TRUE(MarkerShown(c_));
    EXPECT_FALSE(Marker(c_).FocusVisibility());
    Touch(b_);
    EXPECT_EQ(TakeEvents(), "Focused B FocusLoss C");
    EXPECT_FALSE(Marker(c_).MergeFocused());
}

TEST_F(AreaItemFocusTest, TheGroupSlidesOntoTheDraggedItemHoldsAndGoesBack) {
    const Vector3 target = Picture(a_);
    for (const AreaItemDragNDrop* member : {a_, b_, c_}) {
        Marker(member).ShowMergeFocus(*a_);
    }
    // The dragged item only shows its marker.
    EXPECT_FALSE(Marker(a_).IsMergeAnimation());
    EXPECT_TRUE(Marker(b_).IsMergeAnimation());
    // Up to 0.2 s of wait, then about 0.71 s of slide; the merge rebuilding the preview in one frame
    // disturbs nothing.
    RunFor(0.5);
    Marker(b_).HideMergeFocus();
    Marker(b_).ShowMergeFocus(*a_);
    RunFor(0.6);
    for (const AreaItemDragNDrop* member : {b_, c_}) {
        EXPECT_EQ(Picture(member), target) << member->name();
        EXPECT_TRUE(MarkerShown(member));
    }
    // Held while the preview lasts, even as the dragged item moves.
    a_->Movable().SetPosition(a_->Movable().position() + Vector3{0.0f, 0.4f});
    RunFor(0.1);
    EXPECT_EQ(Picture(b_), Picture(a_));

    for (const AreaItemDragNDrop* member : {a_, b_, c_}) {
        Marker(member).HideMergeFocus();
    }
    RunFor(0.3);
    EXPECT_NE(Picture(b_), PictureAtRest(b_));
    RunFor(0.2);
    for (const AreaItemDragNDrop* member : {b_, c_}) {
        EXPECT_EQ(Picture(member), PictureAtRest(member)) << member->name();
        EXPECT_FALSE(Marker(member).IsMergeAnimation());
        EXPECT_FALSE(MarkerShown(member));
    }
}

TEST_F(AreaItemFocusTest, APreviewEndingMidSlideGoesBackFromWhereThePictureIs) {
    Marker(b_).ShowMergeFocus(*a_);
    RunFor(0.6);
    const Vector3 midway = Picture(b_);
    EXPECT_NE(midway, PictureAtRest(b_));
    EXPECT_NE(midway, Picture(a_));
    Marker(b_).HideMergeFocus();
    RunFor(0.5);
    EXPECT_EQ(Picture(b_), PictureAtRest(b_));
    EXPECT_FALSE(Marker(b_).IsMergeAnimation());
    // A new preview may start once the last one has gone back.
    Marker(b_).ShowMergeFocus(*a_);
    EXPECT_TRUE(Marker(b_).IsMergeAnimation());
}

TEST_F(AreaItemFocusTest, APreviewTowardAnItemThatGoesEndsAndGoesBack) {
    Marker(b_).ShowMergeFocus(*a_);
    a_->GridItem()->SelfDestroy();
    RunFor(1.0);
    EXPECT_FALSE(Marker(b_).IsMergeAnimation());
    EXPECT_EQ(Picture(b_), PictureAtRest(b_));
}

}  // namespace
