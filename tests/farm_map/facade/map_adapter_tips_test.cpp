// The facade's tips and highlights on map items, which the tutorial and the hints point with.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/facade/map_adapter.h"
#include "scenes/scene_list.h"
#include "tests/support/map_facade_scene.h"

namespace {

using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using MetaWorld::GridItem;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Four level-1 trash items and two of level 2 on a 4 x 4 farm, and a coin.
class MapAdapterTipsTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        scenes::RegisterAll();
        scene_.emplace(hayloft::testing::BuildMapFacadeScene(std::vector<std::string>(4, "####")));
        // Both prefab names are set before any test asks for a tip or a highlight, since the
        // adapter makes its bubbles and strokes from them.
        scene_->adapter->SetDoubleTapTipPrefab("DoubleTapTip");
        scene_->adapter->SetVisuallySelectPrefab("VisuallySelectStroke");
        for (int x = 0; x < 4; ++x) {
            levelOne_.push_back(Add(ObjectType::Trash, {x, 0}, 1));
        }
        levelTwo_ = {Add(ObjectType::Trash, {0, 1}, 2), Add(ObjectType::Trash, {1, 1}, 2)};
        coin_ = Add(ObjectType::Coin, {3, 3}, 1);
        Step();
    }
    // Each item covers one cell and has sort None. A call that names another sort can therefore
    // match only when it asks for any sort.
    GridItem* Add(ObjectType type, engine::Vector2Int at, int level) {
        AreaItemDragNDrop* item =
            scene_->grid.AddItem("item", DragSize::One, at, type, ObjectSort::None, level);
        return item->GridItem();
    }
    // Two conditions, because an item has no bubble until a tip is first readied or shown for it,
    // and a bubble that exists may still be hidden.
    static bool TipShown(const GridItem* item) {
        return item->GetDoubleTapTip() != nullptr && item->GetDoubleTapTip()->IsShown();
    }
    int TipsShown() const {
        int shown = 0;
        for (const GridItem* item : levelOne_) {
            shown += TipShown(item) ? 1 : 0;
        }
        for (const GridItem* item : levelTwo_) {
            shown += TipShown(item) ? 1 : 0;
        }
        return shown + (TipShown(coin_) ? 1 : 0);
    }
    MetaWorld::MapAdapter& adapter() { return *scene_->adapter; }

    std::optional<hayloft::testing::MapFacadeScene> scene_;
    std::vector<GridItem*> levelOne_;
    std::vector<GridItem*> levelTwo_;
    GridItem* coin_ = nullptr;
};

TEST_F(MapAdapterTipsTest, AMergeOnlyTipShowsOnGroupsThatWouldMerge) {
    // Level -1 stands for every level, and Pug does not hinder the match because any sort is asked
    // for. The four level-1 items form a group that would merge; the two of level 2 do not, so 4
    // tips show.
    adapter().ShowTip(ObjectType::Trash, ObjectSort::Pug, -1, "Merge three", true, true, false, true);
    for (const GridItem* item : levelOne_) {
        EXPECT_TRUE(TipShown(item));
        EXPECT_EQ(item->GetDoubleTapTip()->Text(), "Merge three");
    }
    EXPECT_FALSE(TipShown(levelTwo_[0]));
    EXPECT_EQ(TipsShown(), 4);
    // Two of a level are no group to merge.
    adapter().ShowTip(ObjectType::Trash, ObjectSort::None, 2, "", false, true, false, false);
    // These are still the four from the first call: a call that finds no group adds nothing and
    // hides nothing.
    EXPECT_EQ(TipsShown(), 4);
    adapter().HideTipAll();
    EXPECT_EQ(TipsShown(), 0);

    // Without merge-only every level shows; the sort matters unless any sort is asked for.
    adapter().ShowTip(ObjectType::Trash, ObjectSort::Pug, -1, "", false, false, false, false);
    EXPECT_EQ(TipsShown(), 0);
    adapter().ShowTip(ObjectType::Trash, ObjectSort::None, -1, "", false, false, false, false);
    // All the trash, 4 of level 1 and 2 of level 2, without the coin. Hiding level 1 then takes
    // away 4 and leaves 2.
    EXPECT_EQ(TipsShown(), 6);
    adapter().HideTip(ObjectType::Trash, ObjectSort::None, 1, false);
    EXPECT_EQ(TipsShown(), 2);
}

TEST_F(MapAdapterTipsTest, ReadiedTipsStayHiddenAndEachItemKeepsOneBubble) {
    // Readying makes the bubble and sets its text without showing it. The later call reuses that
    // bubble, and its empty text leaves "Later" in place instead of clearing it.
    adapter().PrepareTip(ObjectType::Trash, ObjectSort::None, 1, "Later", false, false);
    EXPECT_EQ(TipsShown(), 0);
    MetaWorld::DoubleTapTip* bubble = levelOne_[0]->GetDoubleTapTip();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Text(), "Later");
    adapter().ShowTip(*levelOne_[0], "", false, false);
    EXPECT_EQ(levelOne_[0]->GetDoubleTapTip(), bubble);
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_EQ(bubble->Text(), "Later");
}

TEST_F(MapAdapterTipsTest, HighlightsMatchingItems) {
    adapter().VisuallySelect(ObjectType::Trash, ObjectSort::Poodle, 2, true);
    ASSERT_NE(levelTwo_[0]->HighlightStroke(), nullptr);
    EXPECT_TRUE(levelTwo_[0]->HighlightStroke()->enabled());
    // One below the item's own order, so the stroke is drawn just behind the item and shows as an
    // outline around it.
    EXPECT_EQ(levelTwo_[0]->HighlightStroke()->sortingOrder(), levelTwo_[0]->GetSortingOrder() - 1);
    // A stroke is made only for an item that was selected; the others have none at all, not a
    // disabled one.
    EXPECT_EQ(levelOne_[0]->HighlightStroke(), nullptr);
    adapter().VisuallySelect(*coin_);
    adapter().VisuallyDiselect(*levelTwo_[0]);
    // Deselecting switches the stroke off but keeps it, so it can still be read here. The coin
    // stays highlighted until everything is deselected.
    EXPECT_FALSE(levelTwo_[0]->HighlightStroke()->enabled());
    adapter().VisuallyDisselectAll();
    EXPECT_FALSE(coin_->HighlightStroke()->enabled());
}

}  // namespace
