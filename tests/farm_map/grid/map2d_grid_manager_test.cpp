// The grid manager's registry, footprints and cell lookups.

#include "farm_map/grid/map2d_grid_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "farm_map/items/area_item_focus.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/grid_world_test.h"

namespace {

using hayloft::testing::GridInvariantViolations;
using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using Map2DragNDrop::Map2dDragNDrop;
using Map2DragNDrop::Map2dGridManager;
using MetaWorld::MetaWorldTile;
using MetaWorld::SpawnFromMode;
using MetaWorld::SpawnPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how the grid manager numbers and lists items, which cells an item covers, and how a cell,
// a world point or an item leads to one another. The tests build a map from rows of characters,
// add items through the fixture, then query the manager and compare cells by their coordinates, in
// order. An item is taken away by its own SelfDestroy or by the manager's DestroyAreaItem, and
// Step then lets the frame pass. Some checks run before that Step, because the registry and the
// cells must already agree within the frame of the removal. The helper here dereferences each
// cell, so the list given to it must hold no nulls.
std::vector<engine::Vector2Int> Positions(const std::vector<MetaWorldTile*>& cells) {
    std::vector<engine::Vector2Int> positions;
    for (const MetaWorldTile* cell : cells) {
        positions.push_back(cell->PositionOnTilemap());
    }
    return positions;
}

class Map2dGridManagerTest : public hayloft::testing::GridWorldTest {};

// Each '#' is a cell that takes items. Positions read as (column, row), with row 0 the first
// string.
const std::vector<std::string> kOpen8x8(8, "########");

TEST_F(Map2dGridManagerTest, NumbersRegistrationsForGoodAndTellsWhichAreNew) {
    Build(kOpen8x8);
    // Declared before the subscriptions, whose callbacks hold it by reference, so it is destroyed
    // after them.
    std::vector<std::string> events;
    auto added = Map2dGridManager::OnAddDragNDrop().Subscribe(
        [&](Map2dDragNDrop& d) { events.push_back("add " + std::to_string(d.Id())); });
    auto addedNew = Map2dGridManager::OnAddNewDragNDrop().Subscribe(
        [&](Map2dDragNDrop& d) { events.push_back("new " + std::to_string(d.Id())); });

    AreaItemDragNDrop* first = fixture_->AddItem("first", DragSize::One, {0, 0});
    AreaItemDragNDrop* second = fixture_->AddItem("second", DragSize::One, {1, 0});
    EXPECT_EQ(first->Id(), 1);
    EXPECT_EQ(second->Id(), 2);
    first->GridItem()->SelfDestroy();
    Step();
    // The first item is gone by now, yet its number is not given out again: the next item gets 3,
    // not 1.
    EXPECT_EQ(fixture_->AddItem("third", DragSize::One, {2, 0})->Id(), 3);
    // AddItem raises only the plain event; a "new" entry here would mean that ordinary placement
    // counts as a new item.
    EXPECT_THAT(events, ElementsAre("add 1", "add 2", "add 3"));

    struct Case {
        std::optional<SpawnFromMode> mode;
        const char* expected;
    };
    // The expected numbers continue from the three items above, so the cases depend on their
    // order: inserting one shifts the numbers of those after it. Without prefs, or from save data,
    // an item is only added; from a merge or a purchase it is announced as new as well.
    const Case cases[] = {
        {std::nullopt, "add 4"},
        {SpawnFromMode::SaveData, "add 5"},
        {SpawnFromMode::Merge, "add 6 new 6"},
        {SpawnFromMode::Buy, "add 7 new 7"},
    };
    for (const Case& c : cases) {
        events.clear();
        SpawnPrefs prefs;
        if (c.mode) {
            prefs.FromMode = *c.mode;
        }
        (void)fixture_->MakeItem("spawned", DragSize::One, MetaWorld::ObjectType::Trash,
                                 MetaWorld::ObjectSort::None, 1, c.mode ? &prefs : nullptr);
        // Joining the events checks their order too: "add 6 new 6" fails if the new-item event
        // comes first.
        std::string text;
        for (const std::string& e : events) {
            text += (text.empty() ? "" : " ") + e;
        }
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(Map2dGridManagerTest, LaysFootprintsOnTheCellsThatTakeItems) {
    // The '-' in the seventh string makes (5, 6) a cell that takes no items, which is what
    // shortens some of the footprints below.
    Build({"########", "########", "########", "########", "########", "########", "#####-##", "########"});
    struct Case {
        DragSize size;
        engine::Vector2Int main;
        std::vector<engine::Vector2Int> cells;
    };
    // The lists are compared in order, main cell first. Footprints grow right and up, and up means
    // a smaller y: Four at (6, 7) goes to (7, 7), (7, 6), then (6, 6). A cell that is outside the
    // map or takes no items is left out without emptying the list, so a caller must compare the
    // count with the size to know whether the item fits.
    const Case cases[] = {
        {DragSize::One, {5, 7}, {{5, 7}}},
        {DragSize::None, {5, 7}, {{5, 7}}},
        {DragSize::TwoHorizontal, {5, 7}, {{5, 7}, {6, 7}}},
        {DragSize::TwoVertical, {5, 7}, {{5, 7}}},  // (5, 6) takes no items
        {DragSize::ThreeHorizontal, {3, 4}, {{3, 4}, {4, 4}, {4, 3}}},
        {DragSize::ThreeVertical, {3, 4}, {{3, 4}, {3, 3}, {4, 3}}},
        {DragSize::Four, {6, 7}, {{6, 7}, {7, 7}, {7, 6}, {6, 6}}},
        {DragSize::Four, {4, 7}, {{4, 7}, {5, 7}, {4, 6}}},  // three cells: the item does not fit
        {DragSize::TwoHorizontal, {7, 2}, {{7, 2}}},         // last column: never the main cell twice
        {DragSize::Four, {0, 0}, {{0, 0}, {1, 0}}},          // the row above lies outside the map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.size)) + " at " + std::to_string(c.main.x) + "," +
                     std::to_string(c.main.y));
        const std::vector<engine::Vector2Int> got =
            Positions(grid().GetQueue(Cell(c.main.x, c.main.y), c.size, false, false));
        EXPECT_EQ(got, c.cells);
    }
    EXPECT_THAT(grid().GetQueue(nullptr, DragSize::Four, false, false), IsEmpty());

    // Free only: an occupied main cell leaves the list too.
    (void)fixture_->AddItem("stone", DragSize::One, {2, 2});
    // The stone holds (2, 2), so only the second cell of the footprint, (3, 2), remains. With this
    // filter on, the first entry need not be the main cell.
    EXPECT_THAT(Positions(grid().GetQueue(Cell(2, 2), DragSize::TwoHorizontal, true, false)),
                ElementsAre(engine::Vector2Int{3, 2}));
    // The main cell has no exemption: closed to items, it leaves a one-cell footprint empty.
    Cell(2, 2)->SetInteractableFlag(false);
    EXPECT_THAT(Positions(grid().GetQueue(Cell(2, 2), DragSize::One, false, true)), IsEmpty());
}

TEST_F(Map2dGridManagerTest, FindsTheCellUnderAWorldPointOrTheNearbyProbes) {
    // (1, 1) missing; the cell below it (world y - 1) is (1, 2), the one to its right (2, 1).
    Build({"###", "#.#", "###"});
    // The centre is worked out from the coordinates, so it exists even where the map has no cell.
    const engine::Vector3 hole = fixture_->CellCentre(1, 1);
    EXPECT_EQ(grid().FindAreaByWorldPosition(hole, false), nullptr);
    // Nothing under the point: 0.5 below lands on the boundary shared with (1, 2), the first probe.
    EXPECT_EQ(grid().FindAreaByWorldPosition({hole.x + 0.1f, hole.y - 0.1f}, true), Cell(1, 2));
    EXPECT_EQ(grid().FindAreaByWorldPosition(fixture_->CellCentre(2, 1), false), Cell(2, 1));

    // A cell under the point that takes no items: none, and no probes.
    Cell(2, 1)->SetInteractableFlag(false);
    // A probe 0.5 below this centre would reach the edge shared with (2, 2), which exists, so the
    // null shows that a closed cell ends the search.
    EXPECT_EQ(grid().FindAreaByWorldPosition(fixture_->CellCentre(2, 1), true), nullptr);
}

TEST_F(Map2dGridManagerTest, FindsItemsByTheirCells) {
    Build(kOpen8x8);
    AreaItemDragNDrop* wide = fixture_->AddItem("wide", DragSize::TwoHorizontal, {3, 3});
    EXPECT_EQ(grid().FindDragNDropByTile(Cell(3, 3)), wide);
    // Any covered cell leads to the item, while the reverse lookup below gives only the main cell,
    // (3, 3).
    EXPECT_EQ(grid().FindDragNDropByTile(Cell(4, 3)), wide);
    EXPECT_EQ(grid().FindDragNDropByTile(Cell(5, 3)), nullptr);
    EXPECT_EQ(grid().FindDragNDropByTile(nullptr), nullptr);
    EXPECT_EQ(grid().FindAreaByGridItem(*wide->GridItem()), Cell(3, 3));
    EXPECT_THAT(grid().GetItemDragNDropsOfType<AreaItemDragNDrop>(), ElementsAre(wide));
}

TEST_F(Map2dGridManagerTest, ADestroyedItemLeavesTheRegistryAndFreesEveryCellItHeld) {
    Build(kOpen8x8);
    AreaItemDragNDrop* big = fixture_->AddItem("big", DragSize::Four, {2, 5});
    AreaItemDragNDrop* small = fixture_->AddItem("small", DragSize::One, {6, 6});
    // The main cell no longer takes items when the item goes (a lock closed over it, say): its cells
    // must still be freed, or they would stay blocked by an item that is gone.
    Cell(2, 5)->SetInteractableFlag(false);
    big->GridItem()->SelfDestroy();
    Step();
    // The full footprint of Four from (2, 5): right, up, then left, including the main cell that
    // was closed before the removal.
    for (const engine::Vector2Int p : {engine::Vector2Int{2, 5}, {3, 5}, {3, 4}, {2, 4}}) {
        EXPECT_FALSE(Cell(p.x, p.y)->IsOccupied()) << p.x << "," << p.y;
    }
    EXPECT_THAT(grid().GetItemDragNDropsOfType<AreaItemDragNDrop>(), ElementsAre(small));
    EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());

    // An item the registry never knew.
    auto* stranger = fixture_->MakeItem("stranger", DragSize::One);
    grid().DestroyAreaItem({small});
    Step();
    // Removal must free the cell without closing it, so both states are checked.
    EXPECT_TRUE(Cell(6, 6)->Interactable() && !Cell(6, 6)->IsOccupied());
    // A bare grid item that was never registered: its removal is logged at once, with no Step
    // needed, and must leave the registry as it was.
    auto* unknown = engine::GameObject::Create("unknown")->AddComponent<MetaWorld::GridItem>();
    unknown->SelfDestroy();
    EXPECT_TRUE(log().Contains("'unknown (None)' not found in DragNDrops!"));
    // The stranger was given no cell but is still listed, so registration does not depend on
    // placement.
    EXPECT_THAT(grid().GetItemDragNDropsOfType<AreaItemDragNDrop>(), ElementsAre(stranger));
}

TEST_F(Map2dGridManagerTest, RemovalsInAnyOrderKeepTheRestInRegistrationOrder) {
    // Several removals in one frame, as a restore or a reset takes the farm down; a late one comes
    // after an item added in between.
    const struct {
        const char* name;
        // Indices into the six items, in the order they are removed.
        std::vector<int> removed;
    } cases[] = {
        {"front to back", {0, 1, 2, 3, 4}},
        {"back to front", {5, 4, 3, 2, 1}},
        {"from the middle", {2, 3, 1, 4, 0}},
        {"every other", {4, 0, 2}},
    };
    Build(kOpen8x8);
    // Four cases at two rows each use exactly the eight rows of the map; a fifth case would need a
    // taller one.
    int row = 0;  // each case on its own two rows
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AreaItemDragNDrop*> items;
        for (int i = 0; i < 6; ++i) {
            // Items zigzag over the two rows: item 0 at (0, row), item 1 at (1, row + 1). Columns
            // 6 and 7 stay empty, which leaves room for the late item.
            items.push_back(fixture_->AddItem("item" + std::to_string(i), DragSize::One, {i, row + i % 2}));
        }
        // The model the registry is compared with: std::erase keeps the order of what remains, so
        // it stays in registration order.
        std::vector<AreaItemDragNDrop*> left = items;
        // Runs without a Step, so the cell must be free and the item unlisted as soon as
        // SelfDestroy returns. Each remaining item is then traced to its main cell and back, which
        // would expose an entry that a removal left pointing at the wrong item.
        const auto removeAndCheck = [&](AreaItemDragNDrop* item, engine::Vector2Int at) {
            item->GridItem()->SelfDestroy();
            std::erase(left, item);
            EXPECT_FALSE(Cell(at.x, at.y)->IsOccupied());
            EXPECT_EQ(grid().GetItemDragNDropsOfType<AreaItemDragNDrop>(), left);
            for (AreaItemDragNDrop* kept : left) {
                EXPECT_EQ(grid().FindDragNDropByTile(grid().FindAreaByGridItem(*kept->GridItem())), kept);
            }
        };
        for (const int i : c.removed) {
            removeAndCheck(items[i], {i, row + i % 2});
        }
        // Reads the raw registry before the frame ends: an empty reference left behind by a
        // removal would show up here as an extra null.
        std::vector<Map2dDragNDrop*> listed;
        for (const auto& ref : grid().DragNDrops()) {
            listed.push_back(ref.Get());
        }
        EXPECT_EQ(listed, std::vector<Map2dDragNDrop*>(left.begin(), left.end()));
        left.push_back(fixture_->AddItem("late", DragSize::One, {7, row}));
        // The front item is older than the late one, so this removal comes after the registry has
        // grown again. In "every other", items 1, 3, 5 and the late one are left, and item 1 at
        // (1, row + 1) goes. Its position is read before the call destroys it.
        removeAndCheck(left.front(), left.front()->GridItem()->HoldPosition().gridPosition);
        Step();
        // One item is left in the first three cases and three in "every other"; the frame's end
        // must not drop or bring back any.
        EXPECT_EQ(grid().DragNDrops().size(), left.size());
        EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty());
        // Clears the registry for the next case, whose comparisons expect only its own items.
        grid().DestroyAreaItem(left);
        Step();
        EXPECT_THAT(grid().DragNDrops(), IsEmpty());
        row += 2;
    }
}

TEST_F(Map2dGridManagerTest, RefreshesTheDrawingOrderOfEveryItemAndItsMarker) {
    Build(kOpen8x8);
    AreaItemDragNDrop* a = fixture_->AddItem("a", DragSize::One, {1, 1});
    AreaItemDragNDrop* b = fixture_->AddItem("b", DragSize::TwoVertical, {4, 6});
    // Both items are moved off their resting order first; otherwise the checks could pass even if
    // the refresh did nothing.
    a->GridItem()->SetSortingOrder(500);
    b->GridItem()->SetSortingOrder(500);
    grid().UpdateGridItemsSortingOrder();
    for (AreaItemDragNDrop* item : {a, b}) {
        // The resting order comes from the main cell alone, so the two-cell item is judged by (4,
        // 6), not by its upper cell (4, 5). The marker keeps a fixed offset from that order and
        // has to follow it.
        const int resting =
            MetaWorld::WorldTilemapMeta::SortingOrderAt(item->GridItem()->HoldPosition().gridPosition);
        EXPECT_EQ(item->GridItem()->GetSortingOrder(), resting);
        EXPECT_EQ(item->ItemFocus()->FocusSortingOrder(),
                  resting - AreaItemDragNDrop::SortingOrderOnDragFocus);
    }
}

}  // namespace
