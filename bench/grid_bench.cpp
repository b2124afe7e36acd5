// The grid's costs on a full-size farm: 30 x 30 cells with 400 one-cell items, a row of twelve equal
// coins and a few wide items. A drop that pushes an item aside (the nearest-spot searches over every
// cell, the moves), the free spot for a 2 x 2 item (the room check before a spawn), and the merge
// check of a drag (the item under the dragged one and the flood fill over the twelve coins, each pop
// finding its cell's draggable through the registry's index), which runs every 0.06 s while an item
// is dragged. Goals: a drop under
// 1 ms, a room check under 0.5 ms, a merge check under 0.5 ms.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "tests/support/grid_fixture.h"

namespace {

using Map2DragNDrop::AreaItemDragNDrop;
using Map2DragNDrop::DragSize;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

constexpr int kSide = 30;

// Two thirds of the first 20 rows hold an item; row 20 holds twelve equal coins in a row; a few
// warehouses and houses stand in the last rows.
struct Farm {
    explicit Farm(engine::test::TestWorld& harness)
        : grid(std::vector<std::string>(kSide, std::string(kSide, '#')), {-14.5f, 14.5f}) {
        (void)hayloft::testing::AddTopDownCamera({0.0f, 0.0f}, 16.0f);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if ((x + 2 * y) % 3 != 0) {
                    items.push_back(grid.AddItem("stone", DragSize::One, {x, y}, ObjectType::Decor));
                }
            }
        }
        for (int x = 0; x < 12; ++x) {
            group.push_back(grid.AddItem("coin", DragSize::One, {x, 20}, ObjectType::Coin));
        }
        for (int x = 0; x < 28; x += 4) {
            (void)grid.AddItem("house", DragSize::Four, {x, 29}, ObjectType::DogsHouse);
            (void)grid.AddItem("warehouse", DragSize::TwoHorizontal, {x, 26}, ObjectType::CoinsWarehouse);
        }
        dragged = grid.MakeItem("dragged coin", DragSize::One, ObjectType::Coin);
        harness.Step();
    }

    hayloft::testing::FixtureGrid grid;
    std::vector<AreaItemDragNDrop*> items;
    std::vector<AreaItemDragNDrop*> group;
    AreaItemDragNDrop* dragged = nullptr;
};

void BM_DropPushingAnItemAside(benchmark::State& state) {
    engine::test::TestWorld harness;
    Farm farm(harness);
    AreaItemDragNDrop& mover = *farm.items[100];
    const engine::Vector2Int homes[] = {mover.GridItem()->HoldPosition().gridPosition, {15, 10}};
    int next = 1;
    for (auto _ : state) {
        // Onto another item's cell and back: each drop pushes the one standing there.
        const bool placed =
            farm.grid.grid().PutOnGrid(mover, farm.grid.Cell(homes[next].x, homes[next].y), true, true);
        benchmark::DoNotOptimize(placed);
        next = 1 - next;
    }
    state.counters["cells"] = kSide * kSide;
    state.counters["items"] = static_cast<double>(farm.grid.grid().DragNDrops().size());
}
BENCHMARK(BM_DropPushingAnItemAside)->Unit(benchmark::kMicrosecond);

void BM_FreeSpotForAWideItem(benchmark::State& state) {
    engine::test::TestWorld harness;
    Farm farm(harness);
    for (auto _ : state) {
        benchmark::DoNotOptimize(farm.grid.grid().FindFreeArea({}, {}, DragSize::Four));
    }
}
BENCHMARK(BM_FreeSpotForAWideItem)->Unit(benchmark::kMicrosecond);

void BM_MergeCheckOverAGroup(benchmark::State& state) {
    engine::test::TestWorld harness;
    Farm farm(harness);
    farm.dragged->Movable().SetPosition(farm.grid.CellCentre(0, 20));
    size_t found = 0;
    for (auto _ : state) {
        const auto [under, cell] = farm.grid.grid().IsUnderAreaAnItem(*farm.dragged);
        found = under == nullptr ? 0 : farm.grid.grid().FindMerge(*farm.dragged, cell).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["group"] = static_cast<double>(found);
}
BENCHMARK(BM_MergeCheckOverAGroup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
