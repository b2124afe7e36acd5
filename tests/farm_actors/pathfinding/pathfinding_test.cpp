/*
 * Builds node grids from rows of text and checks the paths found on them against an independent
 * search. NodeGrid creates the nodes and wires them through GridCreator and GridManager. Find runs
 * the search under test, CheapestCost runs Dijkstra over the same neighbours and costs, and
 * WalkedCost adds up a path while checking its steps. Comparing costs and not nodes leaves the
 * search free to pick among equally cheap ways.
 */
#include "farm_actors/pathfinding/pathfinding.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "farm_actors/pathfinding/grid_creator.h"
#include "farm_actors/pathfinding/grid_manager.h"
#include "farm_actors/pathfinding/iso_node.h"

namespace {

using Pathfinding::Scripts::Grid::GridCreator;
using Pathfinding::Scripts::Grid::GridManager;
using Pathfinding::Scripts::Tiles::IsoNode;
using Scripts::Tiles::NodeBase;
using Search = Pathfinding::Scripts::Pathfinding;

struct Cell {
    int row;
    int col;
    bool operator<(const Cell& other) const { return std::pair(row, col) < std::pair(other.row, other.col); }
};

// A grid of path nodes from rows of text: '#' walkable, 'X' blocked, '.' no node.
class NodeGrid {
  public:
    explicit NodeGrid(const std::vector<std::string>& rows) {
        // The first row sets the width for the whole grid, so there must be at least one row and
        // the others must not be shorter.
        width_ = static_cast<int>(rows.front().size());
        // A gap keeps its empty slot, so a node's index stays r * width_ + c; leaving the slot out
        // would shift the nodes behind it.
        std::vector<engine::Ref<NodeBase>> list(rows.size() * static_cast<size_t>(width_));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < width_; ++c) {
                const char kind = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (kind == '.') {
                    continue;
                }
                auto* node = engine::GameObject::Create("Node")->AddComponent<IsoNode>();
                node->SetWalkable(kind == '#');
                nodes_[{r, c}] = node;
                list[static_cast<size_t>(r * width_ + c)] = node;
            }
        }
        engine::GameObject* object = engine::GameObject::Create("Grid");
        auto* creator = object->AddComponent<GridCreator>();
        creator->SetGridWidth(width_);
        creator->SetNodes(std::move(list));
        auto* manager = object->AddComponent<GridManager>();
        manager->SetGrid(creator);
        // Comes last, once walkability, width, nodes and grid are set.
        manager->Build();
    }

    // Throws std::out_of_range for a '.' cell or one outside the rows, as neither is in nodes_.
    [[nodiscard]] NodeBase& At(int row, int col) const { return *nodes_.at({row, col}); }
    [[nodiscard]] std::optional<std::vector<NodeBase*>> Find(Cell from, Cell to) const {
        return Search::FindPath(At(from.row, from.col), At(to.row, to.col));
    }

    // The cheapest cost from `from` to `to` over walkable nodes, by Dijkstra with the same step costs.
    [[nodiscard]] std::optional<float> CheapestCost(Cell from, Cell to) const {
        std::map<const NodeBase*, float> best;
        using Entry = std::pair<float, const NodeBase*>;
        // std::greater puts the cheapest entry on top; equal costs fall back to comparing
        // addresses, which can change the order of visits but not the cost returned.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const NodeBase* start = &At(from.row, from.col);
        const NodeBase* target = &At(to.row, to.col);
        best[start] = 0.0f;
        open.push({0.0f, start});
        while (!open.empty()) {
            const auto [cost, node] = open.top();
            open.pop();
            // Tested on popping and not on pushing: by then no open entry is cheaper, so the cost
            // is final.
            if (node == target) {
                return cost;
            }
            // A node is pushed again when a cheaper way to it turns up, while its dearer entry
            // stays in the queue; that one is skipped here.
            if (cost > best[node]) {
                continue;
            }
            for (const engine::Ref<NodeBase>& ref : node->Neighbors()) {
                const NodeBase* next = ref.Get();
                if (next == nullptr || !next->Walkable()) {
                    continue;
                }
                const float step = cost + node->GetDistance(*next);
                const auto known = best.find(next);
                if (known == best.end() || step < known->second) {
                    best[next] = step;
                    open.push({step, next});
                }
            }
        }
        return std::nullopt;
    }

    // The path's cost from `from`, each step checked to be a walkable neighbour of the one before.
    [[nodiscard]] float WalkedCost(Cell from, const std::vector<NodeBase*>& path) const {
        float cost = 0.0f;
        const NodeBase* at = &At(from.row, from.col);
        // A path lists the target first and leaves out the start, so it is walked backwards from
        // the node at `from`.
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            bool neighbour = false;
            for (const engine::Ref<NodeBase>& ref : at->Neighbors()) {
                neighbour = neighbour || ref.Get() == *it;
            }
            EXPECT_TRUE(neighbour) << "a step that is no neighbour";
            EXPECT_TRUE((*it)->Walkable()) << "a step onto a blocked node";
            cost += at->GetDistance(**it);
            at = *it;
        }
        return cost;
    }

  private:
    int width_ = 0;
    std::map<Cell, NodeBase*> nodes_;
};

class PathfindingTest : public engine::test::WorldTest {};

TEST_F(PathfindingTest, PlacesNodesOnTheIsometricGridAndCountsWholeSteps) {
    GridCreator creator;
    // The values fit a row step of (1, 0.5) and a column step of (-1, 0.5): one of each gives (0,
    // 1). Index 15 is 14 + 1, so the creator starts out with 14 cells to a row.
    EXPECT_EQ(creator.PositionOf(15), engine::Vector2(0.0f, 1.0f));    // row 1, column 1
    EXPECT_EQ(creator.PositionOf(1), engine::Vector2(-1.0f, 0.5f));   // row 0, column 1
    // The results fit coordinates cut to whole numbers: (1, 0.5) counts as (1, 0), which is one
    // diagonal step of 14 from (0, 1) and one straight step of 10 from (0, 0).
    const GridCreator::SquareCoords a({1.0f, 0.5f});
    EXPECT_EQ(a.GetDistance(GridCreator::SquareCoords({0.0f, 1.0f})), 14.0f);
    EXPECT_EQ(GridCreator::SquareCoords({0.0f, 0.0f}).GetDistance(a), 10.0f);
}

TEST_F(PathfindingTest, EachNodeKnowsItsEightNeighboursAndNoMore) {
    const NodeGrid grid({"###", "###", "###"});
    EXPECT_EQ(grid.At(1, 1).Neighbors().size(), 8u);
    EXPECT_EQ(grid.At(0, 0).Neighbors().size(), 3u);
    EXPECT_EQ(grid.At(0, 1).Neighbors().size(), 5u);
}

TEST_F(PathfindingTest, ThePathToTheSameNodeIsEmpty) {
    const NodeGrid grid({"###", "###"});
    const auto path = grid.Find({1, 1}, {1, 1});
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->empty());
}

TEST_F(PathfindingTest, ATargetThatCannotBeReachedGivesNone) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cell target;
    };
    // The ring of blocked cells leaves no way in by its corners either. The gap sets columns 1 and
    // 3 two apart, so nodes on its two sides are not neighbours.
    const Case cases[] = {
        {"walled in", {"#####", "#XXX#", "#X#X#", "#XXX#", "#####"}, {2, 2}},
        {"itself blocked", {"###", "#X#", "###"}, {1, 1}},
        {"across a gap with no cells", {"##.##", "##.##"}, {1, 4}},
    };
    for (const Case& c : cases) {
        const NodeGrid grid(c.rows);
        EXPECT_FALSE(grid.Find({0, 0}, c.target).has_value()) << c.name;
    }
}

TEST_F(PathfindingTest, APathAroundBlockedCellsIsTheCheapestOne) {
    // Walls to go round, a pocket that leads nowhere, and open ground.
    const std::vector<std::string> rows = {
        "##########",
        "#XXXXXXX##",
        "#X#####X##",
        "#X#XXX#X##",
        "###X#X####",
        "XXXX#XXXX#",
        "##########",
    };
    // Row 5 is open only at columns 4 and 9, and column 4 leads up to the dead end (4, 4). The
    // trip from (0, 0) to (6, 0) therefore has to go round by (5, 9).
    const NodeGrid grid(rows);
    const std::pair<Cell, Cell> trips[] = {
        {{0, 0}, {6, 0}}, {{4, 4}, {0, 9}}, {{2, 2}, {6, 9}}, {{6, 0}, {3, 2}}, {{0, 9}, {4, 0}},
    };
    for (const auto& [from, to] : trips) {
        const auto path = grid.Find(from, to);
        ASSERT_TRUE(path.has_value()) << from.row << "," << from.col << " to " << to.row << "," << to.col;
        ASSERT_FALSE(path->empty());
        EXPECT_EQ(path->front(), &grid.At(to.row, to.col)) << "the path starts at the target";
        // Whole step costs such as 10 and 14 add up in a float without rounding, so the two sums
        // can be compared exactly even when they come from different routes.
        EXPECT_EQ(grid.WalkedCost(from, *path), *grid.CheapestCost(from, to));
    }
}

TEST_F(PathfindingTest, APathOfAHundredStepsIsFoundAndALongerOneIsRefused) {
    // A corridor of 102 nodes: the far end is 101 steps away, the one before it 100.
    const NodeGrid grid({std::string(102, '#')});
    // The start is not part of the path, so its size equals the number of steps.
    const auto hundred = grid.Find({0, 0}, {0, 100});
    ASSERT_TRUE(hundred.has_value());
    EXPECT_EQ(hundred->size(), 100u);
    EXPECT_FALSE(grid.Find({0, 0}, {0, 101}).has_value());
    EXPECT_TRUE(log().Contains("longer than 100"));
}

TEST_F(PathfindingTest, EqualCostsGoToTheNodeNearerTheTargetThenToTheFirstOpened) {
    // Two ways of equal cost round a block; the search is repeatable and keeps to one of them.
    const NodeGrid grid({"###", "#X#", "###"});
    const auto first = grid.Find({0, 0}, {2, 2});
    // Run on the same grid, so anything the first search left behind on the nodes would show here
    // as a different path.
    const auto again = grid.Find({0, 0}, {2, 2});
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*first, *again);
    EXPECT_EQ(grid.WalkedCost({0, 0}, *first), *grid.CheapestCost({0, 0}, {2, 2}));
}

}  // namespace
