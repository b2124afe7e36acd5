// The merge check and the save on a large farm: 2,000 items on 50 x 50 cells, a block of 30 equal
// crops under the dragged one. The check (the item under the dragged one, then the flood fill over
// the group through the cells) runs every 0.06 s of a drag; the save writes every item's record and
// the file, the restore reads the file and puts every item back on its cell. Goals: the check under
// 50 microseconds; a save and a restore together under 20 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "engine/testing/test_world.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/save/save_system_adapter.h"
#include "tests/support/big_farm.h"

namespace {

using Map2DragNDrop::AreaItemDragNDrop;

// The farm restored, or none with the benchmark marked as failed.
std::optional<hayloft::testing::BigFarm> Load(benchmark::State& state, engine::test::TestWorld& harness) {
    std::optional<hayloft::testing::BigFarm> farm = hayloft::testing::LoadBigFarm(harness);
    if (!farm) {
        state.SkipWithError("the farm was not restored");
    }
    return farm;
}

void BM_MergeCheckOverAGroupOf30(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::optional<hayloft::testing::BigFarm> loaded = Load(state, harness);
    if (!loaded) {
        return;
    }
    hayloft::testing::BigFarm& farm = *loaded;
    Map2DragNDrop::Map2dGridManager& grid = farm.scene.grid.grid();
    // One of the group, lifted and held over the middle of the block.
    AreaItemDragNDrop* dragged = dynamic_cast<AreaItemDragNDrop*>(
        grid.FindDragNDropByTile(farm.scene.grid.Cell(farm.groupCorner.x, farm.groupCorner.y)));
    dragged->Movable().SetPosition(
        farm.scene.grid.CellCentre(farm.groupCorner.x + 2, farm.groupCorner.y + 2));
    size_t found = 0;
    for (auto _ : state) {
        const auto [under, cell] = grid.IsUnderAreaAnItem(*dragged);
        found = under == nullptr ? 0 : grid.FindMerge(*dragged, cell).size() + 1;
        benchmark::DoNotOptimize(found);
    }
    state.counters["items"] = static_cast<double>(grid.DragNDrops().size());
    state.counters["group"] = static_cast<double>(found);
}
BENCHMARK(BM_MergeCheckOverAGroupOf30)->Unit(benchmark::kMicrosecond);

void BM_SaveAndRestoreTheFarm(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::optional<hayloft::testing::BigFarm> loaded = Load(state, harness);
    if (!loaded) {
        return;
    }
    hayloft::testing::BigFarm& farm = *loaded;
    Map2DragNDrop::Map2dGridManager& grid = farm.scene.grid.grid();
    size_t restored = 0;
    // Where the time goes, in ms a round: the save (records, file, syncs), the file read back, the
    // items put back on their cells.
    double save = 0.0;
    double load = 0.0;
    double spawn = 0.0;
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(farm.scene.adapter->SaveGame());
        save += since(start);
        state.PauseTiming();
        grid.DestroyAreaItem(grid.GetItemDragNDropsOfType<AreaItemDragNDrop>());
        harness.Step();
        state.ResumeTiming();
        start = Clock::now();
        SaveSystem::SaveSystemAdapter::LoadData();
        load += since(start);
        start = Clock::now();
        farm.scene.adapter->LoadNSpawnAreaItemsData();
        spawn += since(start);
        restored = grid.GetItemDragNDropsOfType<AreaItemDragNDrop>().size();
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(restored);
    state.counters["save_ms"] = save / rounds;
    state.counters["load_ms"] = load / rounds;
    state.counters["spawn_ms"] = spawn / rounds;
}
BENCHMARK(BM_SaveAndRestoreTheFarm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
