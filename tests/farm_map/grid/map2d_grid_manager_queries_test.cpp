// The grid manager's read-only searches: merge groups, the item under a dragged one, fitting spots
// and neighbour cells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm_map/grid/map2d_grid_manager.h"
#include "tests/support/grid_world_test.h"

namespace {

using engine::Vector2Int;
using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using Map2DragNDrop::Map2dGridManager;
using MetaWorld::MetaWorldTile;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class MapQueriesTest : public hayloft::testing::GridWorldTest {
  protected:
    AreaItemDragNDrop* Add(const std::string& name, Vector2Int at, DragSize size = DragSize::One,
                           ObjectSort sort = ObjectSort::None, int level = 1) {
        return fixture_->AddItem(name, size, at, ObjectType::Trash, sort, level);
    }
    // A dragged item hovering with its main cell's centre over that cell.
    AreaItemDragNDrop* Hover(const std::string& name, Vector2Int over, ObjectSort sort = ObjectSort::None,
                             int level = 1) {
        AreaItemDragNDrop* item = fixture_->MakeItem(name, DragSize::One, ObjectType::Trash, sort, level);
        item->Movable().SetPosition(fixture_->CellCentre(over.x, over.y));
        return item;
    }
    // The group the merge would find under the dragged item.
    std::vector<AreaItemDragNDrop*> GroupUnder(const AreaItemDragNDrop& dragged) {
        const auto [under, cell] = grid().IsUnderAreaAnItem(dragged);
        return under == nullptr ? std::vector<AreaItemDragNDrop*>{} : grid().FindMerge(dragged, cell);
    }
};

const std::vector<std::string> kOpen(8, "########");

TEST_F(MapQueriesTest, FindsTheConnectedGroupOfEqualItems) {
    Build(kOpen);
    AreaItemDragNDrop* a = Add("a", {4, 4});
    AreaItemDragNDrop* b = Add("b", {5, 4});
    AreaItemDragNDrop* c = Add("c", {6, 4});
    (void)Add("diagonal", {7, 5});
    (void)Add("other level", {4, 5}, DragSize::One, ObjectSort::None, 2);
    (void)Add("beyond it", {4, 6});
    AreaItemDragNDrop* dragged = Hover("dragged", {4, 4});

    EXPECT_THAT(GroupUnder(*dragged), UnorderedElementsAre(a, b, c));
    // The focus item is never listed, and its own cells lead nowhere.
    EXPECT_THAT(grid().FindMerge(*a, Cell(5, 4)), UnorderedElementsAre(b, c));
    EXPECT_THAT(grid().FindMerge(*a, Cell(4, 4)), IsEmpty());
    EXPECT_THAT(grid().FindMerge(*dragged, nullptr), IsEmpty());
}

TEST_F(MapQueriesTest, ASortDifferenceFindsTheItemButNoGroup) {
    Build(kOpen);
    AreaItemDragNDrop* pug = Add("pug", {2, 2}, DragSize::One, ObjectSort::Pug);
    (void)Add("pug too", {3, 2}, DragSize::One, ObjectSort::Pug);
    AreaItemDragNDrop* dragged = Hover("dragged", {2, 2}, ObjectSort::Poodle);
    const auto [under, cell] = grid().IsUnderAreaAnItem(*dragged);
    EXPECT_EQ(under, pug);
    EXPECT_EQ(cell, Cell(2, 2));
    EXPECT_THAT(grid().FindMerge(*dragged, cell), IsEmpty());
}

TEST_F(MapQueriesTest, AWideItemJoinsOnceAndReachesOnlyFromItsOwnCells) {
    Build(kOpen);
    AreaItemDragNDrop* left = Add("left", {1, 3});
    AreaItemDragNDrop* wide = Add("wide", {2, 3}, DragSize::TwoHorizontal);
    // Next to (4, 3), which the wide item does not cover but a footprint laid from its second cell
    // (3, 3) would.
    (void)Add("apart", {5, 3});
    AreaItemDragNDrop* dragged = Hover("dragged", {0, 0});

    EXPECT_THAT(grid().FindMerge(*dragged, Cell(3, 3)), ElementsAre(wide, left));
}

TEST_F(MapQueriesTest, TheFirstCornerOverAnEqualItemChoosesIt) {
    Build(kOpen);
    AreaItemDragNDrop* low = Add("low", {3, 4});  // under the dragged item's bottom corners
    (void)Add("high", {3, 3});                    // under its top corners
    AreaItemDragNDrop* dragged = Hover("dragged", {3, 3});
    // Half a cell lower: the bottom-left corner, the first, lies over (3, 4).
    dragged->Movable().SetPosition(fixture_->CellCentre(3, 3) + engine::Vector3{0.0f, -0.5f, 0.0f});
    EXPECT_EQ(grid().IsUnderAreaAnItem(*dragged).first, low);
    // Over its own cell only, the dragged item finds nothing.
    AreaItemDragNDrop* alone = Add("alone", {6, 6});
    EXPECT_EQ(grid().IsUnderAreaAnItem(*alone).first, nullptr);
}

TEST_F(MapQueriesTest, FindsFreeAreasWithCellsAboutToBeCleared) {
    // Cell (0, 0) lies at the world origin.
    Build({"####", "####", "####"});
    EXPECT_EQ(grid().FindFreeArea({}, {}, DragSize::One), Cell(0, 0));
    // A 2 x 2 block with its main cell free but another cell taken does not fit, unless that cell
    // is about to be cleared.
    (void)Add("stone", {1, 0});
    for (int x = 2; x < 4; ++x) {
        for (int y = 0; y < 3; ++y) {
            (void)Add("filler", {x, y});
        }
    }
    (void)Add("bottom", {0, 2});
    EXPECT_EQ(grid().FindFreeArea({}, {}, DragSize::Four), nullptr);
    const std::vector<MetaWorldTile*> include{Cell(1, 0)};
    EXPECT_EQ(grid().FindFreeArea({}, include, DragSize::Four), Cell(0, 1));
    // An included cell counts even when it is excepted.
    EXPECT_EQ(grid().FindFreeArea(include, include, DragSize::One), Cell(0, 0));
}

TEST_F(MapQueriesTest, FindsANeighbourButNeverTheOriginOrAnExceptedCell) {
    Build(kOpen);
    // At (0, 5) the left neighbour lies outside: (0, 4), then (1, 5), then (0, 6).
    EXPECT_EQ(grid().GetNearAreaByGridPosition({0, 5}, {}), Cell(0, 4));
    Cell(0, 4)->SetInteractableFlag(false);
    EXPECT_EQ(grid().GetNearAreaByGridPosition({0, 5}, {}), Cell(1, 5));
    // Every listed cell is left out, not only when it is the sole one.
    const std::vector<MetaWorldTile*> except{Cell(1, 5), Cell(7, 7)};
    EXPECT_EQ(grid().GetNearAreaByGridPosition({0, 5}, except), Cell(0, 6));
    // Occupied neighbours count: an animal needs no free cell.
    (void)Add("stone", {3, 2});
    EXPECT_EQ(grid().GetNearAreaByGridPosition({3, 3}, {}), Cell(3, 2));
}

}  // namespace
