// The save that follows a merge, on the shipped farm ("MergeMainScene" with its regions, locks and
// clouds) with every open cell holding an item. A merge pays its seeds at once and the farm is saved
// at the end of that frame, so that a kill never leaves the balances ahead of the map: what that costs
// a frame is the frame with a balance change against a frame without one. Each save writes the whole
// game through a temporary file, its check values and two renames, each synced to the disk.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/testing/test_world.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/save/save_system_adapter.h"
#include "tests/support/farm_scene.h"

namespace {

using MetaWorld::ObjectType;

// The shipped farm, every open cell filled with one-cell items that do not merge with their
// neighbours; null with the benchmark marked as failed.
std::unique_ptr<hayloft::testing::Farm> FullFarm(benchmark::State& state, engine::test::TestWorld& harness) {
    std::unique_ptr<hayloft::testing::Farm> farm = hayloft::testing::Farm::Load(harness);
    if (!farm) {
        state.SkipWithError("the farm did not load");
        return nullptr;
    }
    const ObjectType kinds[] = {ObjectType::Coin,  ObjectType::Wood,  ObjectType::Crystal,
                                ObjectType::Trash, ObjectType::Chest, ObjectType::Decor};
    const MetaWorld::WorldTilemapMeta& map = *farm->grid().Matrix();
    int placed = 0;
    for (int y = 0; y < map.MatrixSize().y; ++y) {
        for (int x = 0; x < map.MatrixSize().x; ++x) {
            const MetaWorld::MetaWorldTile* cell = map.FindArea({x, y}, true);
            if (cell == nullptr || cell->IsLocked() || cell->IsOccupied()) {
                continue;
            }
            const ObjectType kind = kinds[(x + 2 * y) % std::size(kinds)];
            if (MetaWorld::MapAdapter::InstantiateAreaItemOnSelfGridPosition(
                    hayloft::testing::SavedItem(kind, 1, {x, y}), true, nullptr)) {
                ++placed;
            }
        }
    }
    harness.Step();
    state.counters["items"] = static_cast<double>(farm->Items().size());
    Prototype::CurrencySystem::CurrencySettings::CreateInPlayerPrefs("Seeds");
    return farm;
}

// The end of a merge's frame: seeds paid (the preferences written), then the game saved.
void BM_FrameWithABalanceChange(benchmark::State& state) {
    engine::test::TestWorld harness;
    const auto farm = FullFarm(state, harness);
    if (!farm) {
        return;
    }
    for (auto _ : state) {
        (void)Prototype::CurrencySystem::CurrencySettings::AddCurrency("Seeds", 3);
        harness.Step();
    }
}
BENCHMARK(BM_FrameWithABalanceChange)->Unit(benchmark::kMillisecond);

// The same frame with nothing paid: nothing is written.
void BM_FrameWithoutAChange(benchmark::State& state) {
    engine::test::TestWorld harness;
    const auto farm = FullFarm(state, harness);
    if (!farm) {
        return;
    }
    for (auto _ : state) {
        harness.Step();
    }
}
BENCHMARK(BM_FrameWithoutAChange)->Unit(benchmark::kMillisecond);

// The save alone: the map's records, the save callbacks, the file.
void BM_SaveOfTheFullFarm(benchmark::State& state) {
    engine::test::TestWorld harness;
    const auto farm = FullFarm(state, harness);
    if (!farm) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(farm->adapter().SaveGame());
    }
}
BENCHMARK(BM_SaveOfTheFullFarm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
