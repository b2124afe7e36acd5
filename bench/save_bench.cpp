// Writing and reading the save game of a big farm: 5,000 map items, 50 dogs, 30 regions.
// scripts/bench-save.sh runs this beside the standard binary formatter on the same graph.
#include <benchmark/benchmark.h>

#include "farm_map/save/save_codec.h"
#include "tests/support/save_sample.h"

namespace {

void BM_WriteSave(benchmark::State& state) {
    const auto game = hayloft::testing::BenchGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = SaveSystem::EncodeGameData(*game);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    const auto file = SaveSystem::EncodeGameData(*hayloft::testing::BenchGame());
    for (auto _ : state) {
        const auto game = SaveSystem::DecodeGameData(file);
        benchmark::DoNotOptimize(game.get());
    }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
