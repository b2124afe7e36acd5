// The puzzle board: one tick on a 9 x 9 board full of cars, the load of a level file, and whole
// shipped levels played to their win. The tick is its simulation only (every phase decides for every
// car; the cars are wedged, so no step waits for its animation). The load reads, checks and builds
// the level's object from its file. A whole level is what the level solver does for every try: a
// fresh world, the level built, and all the shots of a win that the solver found, with their flights,
// drives, ticks and matches, every wait ending within its frame (animations skipped). Goals: a tick
// under 50 microseconds, a load under 1 ms, a whole level under 5 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_world.h"
#include "puzzle/levels/level_builder.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_validator.h"
#include "scenes/merge_main_scene.h"
#include "scenes/templates/puzzle_templates.h"
#include "tests/support/puzzle_board.h"
#include "tools/level/level_play.h"
#include "tools/level/level_solver.h"

namespace {

using InGame::Directions;
using InGame::TCars;

// 81 tractors of the five colours. Every car faces a neighbour: the bottom row up, the others down,
// so that each one waits for the car beside it.
InGame::LevelData FullBoard() {
    InGame::LevelData level;
    level.file = "full_board.json";
    level.level = 1;
    level.width = 9;
    level.hight = 9;
    level.countMoves = 10;
    const TCars colours[] = {TCars::TractorBlue, TCars::TractorGreen, TCars::TractorRed, TCars::TractorYellow,
                             TCars::TractorViolet};
    for (const TCars colour : colours) {
        level.counters.push_back({level.counters.size(), colour, 0, 0, false});
    }
    std::size_t index = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            InGame::LevelPiece piece;
            piece.index = index;
            piece.type = colours[index++ % 5];
            piece.cell = {x, y};
            piece.direction = y == 1 ? Directions::Up : Directions::Down;
            level.pieces.push_back(piece);
        }
    }
    for (int i = 1; i <= 9; ++i) {
        level.arrows.push_back({level.arrows.size(), {i, 0}, Directions::Up});
    }
    return level;
}

void BM_TickOnAFullBoard(benchmark::State& state) {
    engine::test::TestWorld harness;
    const auto board = hayloft::testing::PuzzleBoard::Build(harness, FullBoard());
    if (!board) {
        state.SkipWithError("the full board was refused");
        return;
    }
    InGame::LevelController& level = board->level();
    std::size_t ticks = 0;
    for (auto _ : state) {
        level.Tick();
        // Ticks come a frame or more apart: the frame drops the delayed calls each tick cancelled.
        if (++ticks % 256 == 0) {
            state.PauseTiming();
            harness.Step();
            harness.log().Clear();
            state.ResumeTiming();
        }
    }
    state.counters["cars"] = static_cast<double>(level.carsD.size() + level.carsU.size());
}
BENCHMARK(BM_TickOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_LoadALevelFile(benchmark::State& state) {
    engine::test::TestWorld harness;
    scenes::SetSortingLayers();
    scenes::RegisterPuzzleTemplates();
    const std::string asset = InGame::LevelFile::AssetOf(1);
    std::size_t pieces = 0;
    for (auto _ : state) {
        std::vector<InGame::LevelError> errors;
        auto data = InGame::LevelFile::Load(asset, errors);
        if (!data || !InGame::LevelValidator::Validate(*data).empty()) {
            state.SkipWithError("level 1 was refused");
            return;
        }
        const engine::Ref<engine::GameObject> root = InGame::LevelBuilder::Build(*data, nullptr, errors);
        pieces = data->pieces.size();
        state.PauseTiming();
        engine::Destroy(root.Get());
        harness.Step();
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_LoadALevelFile)->Unit(benchmark::kMicrosecond);

// Level N of the game, played with seed 1 along the shots of the win the solver finds.
void BM_PlayASolvedLevel(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);  // the game logs every tick
    const int number = static_cast<int>(state.range(0));
    std::optional<InGame::LevelData> data;
    {
        engine::test::TestWorld harness;
        std::vector<InGame::LevelError> errors;
        data = InGame::LevelFile::Load(InGame::LevelFile::AssetOf(number), errors);
    }
    if (!data) {
        state.SkipWithError("the level was refused");
        return;
    }
    hayloft::level_tool::LevelPlay play(*data);
    const hayloft::level_tool::SeedResult solved =
        hayloft::level_tool::LevelSolver::SolveSeed(play, 1, hayloft::level_tool::SolverOptions{});
    if (!solved.won) {
        state.SkipWithError("the solver finds no win under seed 1");
        return;
    }
    const std::uint64_t before = play.frames();
    std::uint64_t plays = 0;
    for (auto _ : state) {
        const hayloft::level_tool::PlayState end = play.Play(1, solved.shots);
        if (end.outcome != hayloft::level_tool::PlayOutcome::Won) {
            state.SkipWithError("the solved shots did not win again");
            return;
        }
        ++plays;
    }
    state.counters["shots"] = static_cast<double>(solved.shots.size());
    state.counters["frames"] =
        static_cast<double>(play.frames() - before) / static_cast<double>(std::max<std::uint64_t>(plays, 1));
}
BENCHMARK(BM_PlayASolvedLevel)->Arg(1)->Arg(20)->Arg(45)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
