// Where an item ends up when it is dropped, spawned or restored. Every case ends with the map's
// bookkeeping checked against the registry.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "farm_map/grid/footprint.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/grid_world_test.h"

namespace {

using engine::Vector2Int;
using hayloft::testing::GridInvariantViolations;
using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using Map2DragNDrop::Map2dGridManager;
using MetaWorld::MetaWorldTile;
using ::testing::IsEmpty;

constexpr DragSize kEverySize[] = {
    DragSize::One,           DragSize::TwoHorizontal, DragSize::TwoVertical, DragSize::ThreeHorizontal,
    DragSize::ThreeVertical, DragSize::Four,          DragSize::None};

const char* Name(DragSize size) {
    static const char* const names[] = {"One",           "TwoHorizontal", "TwoVertical", "ThreeHorizontal",
                                        "ThreeVertical", "Four",          "None"};
    return names[static_cast<int>(size)];
}

std::vector<Vector2Int> FootprintAt(Vector2Int main, DragSize size) {
    std::vector<Vector2Int> cells;
    for (const Vector2Int offset : Map2DragNDrop::FootprintOffsets(size)) {
        cells.push_back(main + offset);
    }
    return cells;
}

// Rows with a cell exactly at each of these grid positions.
std::vector<std::string> RowsWith(const std::vector<Vector2Int>& cells) {
    int width = 0;
    int height = 0;
    for (const Vector2Int c : cells) {
        width = std::max(width, c.x + 1);
        height = std::max(height, c.y + 1);
    }
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (const Vector2Int c : cells) {
        rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] = '#';
    }
    return rows;
}

class PlacementTest : public hayloft::testing::GridWorldTest {
  protected:
    AreaItemDragNDrop* Add(const std::string& name, DragSize size, Vector2Int at,
                           MetaWorld::ObjectType type = MetaWorld::ObjectType::Trash) {
        AreaItemDragNDrop* item = fixture_->AddItem(name, size, at, type);
        EXPECT_NE(item, nullptr) << name;
        return item;
    }
    // The player's drop: the item's reference point over that cell, then its release.
    void Drop(AreaItemDragNDrop& item, Vector2Int at) {
        item.Movable().SetPosition(fixture_->CellCentre(at.x, at.y));
        grid().OnReleaseItem(item, {});
    }
    static Vector2Int MainOf(const AreaItemDragNDrop* item) {
        return item->GridItem()->HoldPosition().gridPosition;
    }
    void ExpectSound() { EXPECT_THAT(GridInvariantViolations(grid()), IsEmpty()); }
};

enum class Scenario { Free, Push, Swap, Home, Shift };

const char* Name(Scenario scenario) {
    static const char* const names[] = {"Free", "Push", "Swap", "Home", "Shift"};
    return names[static_cast<int>(scenario)];
}

class DropTest : public PlacementTest,
                 public ::testing::WithParamInterface<std::tuple<DragSize, Scenario>> {};

// The dropped item D stands with its main cell at (0, 1); the target's main cell is (3, 1). For every
// footprint: a free target; a target covered by one-cell items that are pushed to the only free
// cells (lone cells, so that no wider footprint fits there), each to the one nearest to it; a full
// map with an item of D's size on the target (a swap); a full map where nothing can move (home);
// and a drop one cell over its own cells.
TEST_P(DropTest, EndsOnTheExpectedCellsWithTheMapSound) {
    const auto [size, scenario] = GetParam();
    const Vector2Int home{0, 1};
    const Vector2Int target{3, 1};
    const Vector2Int spares[] = {{6, 1}, {7, 0}, {8, 1}, {9, 0}};
    const std::vector<Vector2Int> homeCells = FootprintAt(home, size);
    const std::vector<Vector2Int> targetCells = FootprintAt(target, size);
    const bool oneCell = homeCells.size() == 1;
    // Every size but One keeps the spot it would fall back to from the pushed items: for None, a lone
    // cell is such a spot, so the items it pushes go one spare further.
    const size_t firstSpare = size == DragSize::None ? 1 : 0;

    std::vector<Vector2Int> cells = homeCells;
    Vector2Int dropAt = target;
    switch (scenario) {
        case Scenario::Free:
        case Scenario::Swap:
            cells.insert(cells.end(), targetCells.begin(), targetCells.end());
            break;
        case Scenario::Push:
            cells.insert(cells.end(), targetCells.begin(), targetCells.end());
            cells.insert(cells.end(), spares, spares + firstSpare + targetCells.size());
            break;
        case Scenario::Home:
            // A one-cell item meets a two-cell one; a wider one meets one-cell items it cannot push.
            if (oneCell) {
                cells.insert(cells.end(), {target, {target.x + 1, target.y}});
            } else {
                cells.insert(cells.end(), targetCells.begin(), targetCells.end());
            }
            break;
        case Scenario::Shift: {
            dropAt = {home.x + 1, home.y};
            const std::vector<Vector2Int> shifted = FootprintAt(dropAt, size);
            cells.insert(cells.end(), shifted.begin(), shifted.end());
            break;
        }
    }
    Build(RowsWith(cells));
    AreaItemDragNDrop* dropped = Add("D", size, home);
    std::map<std::string, std::pair<AreaItemDragNDrop*, Vector2Int>>
        others;  // the item, its expected main cell
    if (scenario == Scenario::Push || (scenario == Scenario::Home && !oneCell)) {
        for (size_t i = 0; i < targetCells.size(); ++i) {
            const std::string name = "P" + std::to_string(i);
            others[name] = {Add(name, DragSize::One, targetCells[i]),
                            scenario == Scenario::Push ? spares[firstSpare + i] : targetCells[i]};
        }
    } else if (scenario == Scenario::Home) {
        others["Q"] = {Add("Q", DragSize::TwoHorizontal, target), target};
    } else if (scenario == Scenario::Swap) {
        others["Q"] = {Add("Q", size, target), home};
    }
    ExpectSound();

    Drop(*dropped, dropAt);

    const Vector2Int expectedMain = scenario == Scenario::Home ? home : dropAt;
    EXPECT_EQ(MainOf(dropped), expectedMain);
    for (const auto& [name, entry] : others) {
        EXPECT_EQ(MainOf(entry.first), entry.second) << name;
    }
    ExpectSound();
    // The cells changed at once; the pictures glide there and land exactly.
    RunFor(1.0);
    for (const AreaItemDragNDrop* item : grid().GetItemDragNDropsOfType<AreaItemDragNDrop>()) {
        const Vector2Int main = MainOf(item);
        EXPECT_EQ(item->Movable().position(), fixture_->CellCentre(main.x, main.y)) << item->name();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFootprint, DropTest,
                         ::testing::Combine(::testing::ValuesIn(kEverySize),
                                            ::testing::Values(Scenario::Free, Scenario::Push, Scenario::Swap,
                                                              Scenario::Home, Scenario::Shift)),
                         [](const auto& param) {
                             return std::string(Name(std::get<0>(param.param))) +
                                    Name(std::get<1>(param.param));
                         });

TEST_F(PlacementTest, AFailedPlacementLeavesTheCellsAsTheyWere) {
    Build({"###"});
    AreaItemDragNDrop* wide = Add("wide", DragSize::TwoHorizontal, {0, 0});
    AreaItemDragNDrop* stone = Add("stone", DragSize::One, {2, 0});
    // Its own main cell no longer takes items, so it has no home; the map is full.
    Cell(0, 0)->SetInteractableFlag(false);

    // Half onto its own further cell: that cell is its own, but the stone cannot be pushed anywhere.
    Drop(*wide, {1, 0});

    EXPECT_TRUE(log().Contains("Didn't find new area and failed to locate on start area!"));
    EXPECT_EQ(MainOf(wide), (Vector2Int{0, 0}));
    EXPECT_EQ(Cell(1, 0)->OccupiedItem(), wide->GridItem());
    EXPECT_EQ(MainOf(stone), (Vector2Int{2, 0}));
    ExpectSound();
    RunFor(1.0);
    EXPECT_EQ(wide->Movable().position(), fixture_->CellCentre(0, 0));
}

TEST_F(PlacementTest, ASwapNeverOverwritesAThirdItem) {
    Build({"#####", "#####"});
    AreaItemDragNDrop* dropped = Add("dropped", DragSize::TwoHorizontal, {0, 0});
    for (int x = 2; x < 5; ++x) {
        (void)Add("top" + std::to_string(x), DragSize::One, {x, 0});
    }
    (void)Add("a", DragSize::One, {0, 1});
    (void)Add("b", DragSize::One, {1, 1});
    AreaItemDragNDrop* wide = Add("wide", DragSize::TwoHorizontal, {2, 1});
    AreaItemDragNDrop* third = Add("third", DragSize::One, {4, 1});

    // Onto the wide item's further cell: the footprint covers half of it and the third item.
    Drop(*dropped, {3, 1});

    EXPECT_EQ(MainOf(dropped), (Vector2Int{0, 0}));
    EXPECT_EQ(MainOf(wide), (Vector2Int{2, 1}));
    EXPECT_EQ(MainOf(third), (Vector2Int{4, 1}));
    ExpectSound();
}

TEST_F(PlacementTest, AWideItemUnderTheDropIsPushedOnceWhicheverCellFindsIt) {
    Build({"##..##", "##..##"});
    AreaItemDragNDrop* dropped = Add("dropped", DragSize::TwoHorizontal, {0, 1});
    AreaItemDragNDrop* wide = Add("wide", DragSize::TwoHorizontal, {4, 1});

    // The spot above the target is the dropped item's own fallback; the only other one is (0, 0),
    // which the wide item takes when met through its main cell. Met again through its second cell,
    // it keeps that spot instead of looking for another.
    Drop(*dropped, {4, 1});

    EXPECT_EQ(MainOf(dropped), (Vector2Int{4, 1}));
    EXPECT_EQ(MainOf(wide), (Vector2Int{0, 0}));
    ExpectSound();
}

TEST_F(PlacementTest, AnItemBeingMergedAwayIsNotPlaced) {
    Build({"###"});
    AreaItemDragNDrop* item = Add("item", DragSize::One, {0, 0});
    item->SetIsDestroying(true);
    Drop(*item, {2, 0});
    EXPECT_EQ(MainOf(item), (Vector2Int{0, 0}));
    EXPECT_FALSE(Cell(2, 0)->IsOccupied());
}

TEST_F(PlacementTest, UnderTheTutorialsCellLockDropsGoHomeOrSwap) {
    Build({"###"});
    AreaItemDragNDrop* a = Add("a", DragSize::One, {0, 0});
    AreaItemDragNDrop* b = Add("b", DragSize::One, {2, 0});
    fixture_->map().LockFreeMapCells();

    Drop(*a, {1, 0});
    EXPECT_EQ(MainOf(a), (Vector2Int{0, 0}));
    Drop(*a, {2, 0});
    EXPECT_EQ(MainOf(a), (Vector2Int{2, 0}));
    EXPECT_EQ(MainOf(b), (Vector2Int{0, 0}));
    ExpectSound();
}

TEST_F(PlacementTest, ByGridPositionFallsBackToTheSpawnArea) {
    Build({"###"});
    Cell(1, 0)->SetInteractableFlag(false);
    AreaItemDragNDrop* item = fixture_->MakeItem("item", DragSize::One);
    EXPECT_FALSE(grid().PutOnGrid(*item, Vector2Int{1, 0}, true));
    EXPECT_TRUE(log().Contains("Can't find area to put on! [(1, 0)]"));

    grid().SetSpawnArea(Cell(2, 0));
    EXPECT_TRUE(grid().PutOnGrid(*item, Vector2Int{1, 0}, true));
    EXPECT_EQ(MainOf(item), (Vector2Int{2, 0}));
    EXPECT_EQ(item->Movable().position(), fixture_->CellCentre(2, 0));
    ExpectSound();
}

TEST_F(PlacementTest, ANewItemWithNowhereToGoTakesNoCell) {
    Build({"##"});
    AreaItemDragNDrop* first = Add("first", DragSize::One, {0, 0});
    AreaItemDragNDrop* second = Add("second", DragSize::One, {1, 0});
    // Never placed, its home would be (0, 0), which another item holds.
    AreaItemDragNDrop* late = fixture_->MakeItem("late", DragSize::One);
    EXPECT_FALSE(grid().PutOnGrid(*late, Vector2Int{1, 0}, true));
    EXPECT_EQ(Cell(0, 0)->OccupiedItem(), first->GridItem());
    EXPECT_EQ(Cell(1, 0)->OccupiedItem(), second->GridItem());
    late->GridItem()->SelfDestroy();
    Step();
    ExpectSound();
}

TEST_F(PlacementTest, NearestTilesComeInDistanceThenListOrder) {
    Build({"###", "###"});
    (void)Add("stone", DragSize::One, {1, 0});
    const engine::Vector3 stone = fixture_->CellCentre(1, 0);
    // Occupied cells count when asked.
    EXPECT_EQ(grid().FindNearestTile({stone.x, stone.y}, {}, DragSize::One, true), Cell(1, 0));
    // (0, 0) and (2, 0) lie equally far: the one earlier in the list.
    EXPECT_EQ(grid().FindNearestTile({stone.x, stone.y + 0.2f}, {}, DragSize::One, false), Cell(0, 0));
    const std::vector<MetaWorldTile*> except{Cell(0, 0)};
    EXPECT_EQ(grid().FindNearestTile({stone.x, stone.y + 0.2f}, except, DragSize::One, false), Cell(2, 0));
    const auto three = grid().FindNearestTile(3, {stone.x, stone.y}, {}, DragSize::One, false);
    EXPECT_EQ(three, (std::vector<MetaWorldTile*>{Cell(0, 0), Cell(2, 0), Cell(1, 1)}));
    // A wider footprint needs every cell free: (0, 1) to (1, 1) fits, (1, 1) to (2, 1) too.
    EXPECT_EQ(grid().FindNearestTile({stone.x, stone.y}, {}, DragSize::TwoHorizontal, false), Cell(1, 1));
    EXPECT_EQ(grid().FindNearestTile({stone.x, stone.y}, {}, DragSize::Four, false), nullptr);
}

}  // namespace
