// Writing and reading the save game of a big farm: 5,000 map items, 50 dogs, 30 regions.
// scripts/bench-save.sh runs this beside the standard binary formatter on the same graph. The game
// reads straight from the bytes; the save tool's read through the generic document is measured too.
#include <benchmark/benchmark.h>

#include "engine/serial/nrbf/reader.h"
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

// The records of a read are freed outside the timing, as the formatter's are left to its collector.
void BM_ReadSave(benchmark::State& state) {
    const auto file = SaveSystem::EncodeGameData(*hayloft::testing::BenchGame());
    std::shared_ptr<SaveSystem::GameData> game;
    for (auto _ : state) {
        game = SaveSystem::DecodeGameData(file);
        benchmark::DoNotOptimize(game.get());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

// The same save read through the generic document, as the save tool reads it.
void BM_ReadSaveThroughDocument(benchmark::State& state) {
    const auto file = SaveSystem::EncodeGameData(*hayloft::testing::BenchGame());
    std::shared_ptr<SaveSystem::GameData> game;
    for (auto _ : state) {
        game = SaveSystem::DecodeGameData(engine::nrbf::Read(file));
        benchmark::DoNotOptimize(game.get());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadSaveThroughDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
