// The real game, headless, as the program runs it: the farm scene built from data/ behind the loader,
// on a save that fills every cell of the shipped map (862 items, every region open), and on a 72 × 72
// copy of the map with 2,000 and with 5,000 items. For each: one simulation frame, the frame's drawing
// (visibility, draw lists, the recorder), start to ready, the quit inside the process and from outside,
// and the world's teardown. Goals: a frame under 0.3 ms for the shipped farm, 0.6 ms at 2,000 and
// 1.5 ms at 5,000 items; start to ready under 60 ms for the shipped farm; the program's quit under
// 20 ms at 5,000 items.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/engine_system.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scene_manager.h"
#include "tests/support/filled_farm.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct FarmKind {
    const char* name;
    int side;   // cells per row of a synthetic map; 0: the shipped map
    int items;  // 0: every cell
};

constexpr std::array<FarmKind, 3> kFarms{
    {{"shipped_full", 0, 0}, {"items_2000", 72, 2000}, {"items_5000", 72, 5000}}};

// A data root and a persistent folder holding the filled farm's save, made once per kind.
struct FarmFiles {
    hayloft::testing::TempDir root;   // data/ copied, with the synthetic map; unused for the shipped one
    hayloft::testing::TempDir saved;  // the persistent folder after the filling run
    fs::path dataRoot;
    int items = 0;
};

// The shipped map scaled to `side` cells a row: every cell usable, regions stretched, the lock
// groups dropped (their cells would not fall where the regions do).
nlohmann::json SyntheticMap(const nlohmann::json& shipped, int side) {
    nlohmann::json map = shipped;
    const int from = shipped["matrixSize"][0].get<int>();
    map["matrixSize"] = {side, side};
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json regions = nlohmann::json::array();
    for (int y = 0; y < side; ++y) {
        std::string row(static_cast<size_t>(side), '#');
        std::string region(static_cast<size_t>(side), '0');
        const std::string source =
            shipped["regions"][static_cast<size_t>(y * from / side)].get<std::string>();
        for (int x = 0; x < side; ++x) {
            const char r = source[static_cast<size_t>(x * from / side)];
            region[static_cast<size_t>(x)] = r == '.' ? '0' : r;
        }
        rows.push_back(row);
        regions.push_back(region);
    }
    map["rows"] = rows;
    map["regions"] = regions;
    for (auto& lock : map["locks"]) {
        lock.erase("groups");
    }
    return map;
}

using hayloft::testing::FillFarm;
using hayloft::testing::HeadlessGame;

const FarmFiles& Prepared(size_t kind) {
    static std::array<std::unique_ptr<FarmFiles>, kFarms.size()> prepared;
    if (prepared[kind] != nullptr) {
        return *prepared[kind];
    }
    auto files = std::make_unique<FarmFiles>();
    const fs::path shipped = engine::Resources::FindDataRoot();
    files->dataRoot = shipped;
    if (kFarms[kind].side != 0) {
        files->dataRoot = files->root.Path() / "data";
        fs::copy(shipped, files->dataRoot, fs::copy_options::recursive);
        const fs::path mapFile = files->dataRoot / "Maps" / "MergeMainScene.json";
        const auto map = nlohmann::json::parse(std::ifstream(mapFile));
        std::ofstream(mapFile) << SyntheticMap(map, kFarms[kind].side).dump(2);
    }
    HeadlessGame run(files->dataRoot, files->saved.Path());
    if (!run.Ready()) {
        std::fprintf(stderr, "game_bench: the %s farm did not get ready\n", kFarms[kind].name);
        std::exit(1);
    }
    files->items = FillFarm(run, kFarms[kind].items);
    run.Quit();
    prepared[kind] = std::move(files);
    return *prepared[kind];
}

// A fresh copy of the filled farm's persistent folder for one run.
void CopySave(const FarmFiles& files, const fs::path& to) {
    fs::copy(files.saved.Path(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Label(benchmark::State& state, const FarmFiles& files) {
    state.SetLabel(kFarms[static_cast<size_t>(state.range(0))].name);
    state.counters["items"] = files.items;
}

// A run of the filled farm on its own copy of the save, ready, and settled after `settleFrames`
// frames (120: the show-up animations of the restored items have ended). Null (the case skipped)
// when the game did not get ready.
struct SettledRun {
    hayloft::testing::TempDir folder;
    std::unique_ptr<HeadlessGame> run;
};

std::unique_ptr<SettledRun> Settle(benchmark::State& state, const FarmFiles& files, int settleFrames = 120) {
    auto settled = std::make_unique<SettledRun>();
    CopySave(files, settled->folder.Path());
    settled->run = std::make_unique<HeadlessGame>(files.dataRoot, settled->folder.Path());
    if (!settled->run->Ready()) {
        state.SkipWithError("not ready");
        return nullptr;
    }
    for (int i = 0; i < settleFrames; ++i) {
        settled->run->Step();
    }
    return settled;
}

void BM_GameFrame(benchmark::State& state) {
    const FarmFiles& files = Prepared(static_cast<size_t>(state.range(0)));
    const auto settled = Settle(state, files);
    if (settled == nullptr) {
        return;
    }
    for (auto _ : state) {
        settled->run->Step();
    }
    Label(state, files);
    settled->run->Quit();
}
BENCHMARK(BM_GameFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The drawing step alone: visibility, each camera's draw list in order, the recorder.
void BM_GameDraw(benchmark::State& state) {
    const FarmFiles& files = Prepared(static_cast<size_t>(state.range(0)));
    const auto settled = Settle(state, files);
    if (settled == nullptr) {
        return;
    }
    engine::EngineSystem& render = *engine::RenderSystem::Current();
    for (auto _ : state) {
        render.Render();
    }
    Label(state, files);
    settled->run->Quit();
}
BENCHMARK(BM_GameDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_GameStart(benchmark::State& state) {
    const FarmFiles& files = Prepared(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        hayloft::testing::TempDir folder;
        CopySave(files, folder.Path());
        const auto start = Clock::now();
        HeadlessGame run(files.dataRoot, folder.Path());
        const bool ready = run.Ready();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!ready) {
            state.SkipWithError("not ready");
            break;
        }
        // The loader's fades take game time: frames, not only loading.
        state.counters["frames"] = static_cast<double>(run.world().time().frameCount);
        run.Quit();
    }
    Label(state, files);
}
BENCHMARK(BM_GameStart)->DenseRange(0, 2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// What the program does when it quits: World::Quit, OnApplicationQuit with the map's and the
// preferences' saves. The program then ends at once (BM_ProgramQuit measures that end from outside).
void BM_GameQuit(benchmark::State& state) {
    const FarmFiles& files = Prepared(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const auto ready = Settle(state, files, 0);
        if (ready == nullptr) {
            break;
        }
        const auto start = Clock::now();
        ready->run->world().Quit();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ready->run->Quit();
    }
    Label(state, files);
}
BENCHMARK(BM_GameQuit)->DenseRange(0, 2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The world taken down after its quit, every object with its OnDisable and OnDestroy: what tests and
// sanitizer builds pay, which the program leaves to the system.
void BM_GameTeardown(benchmark::State& state) {
    const FarmFiles& files = Prepared(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const auto ready = Settle(state, files, 0);
        if (ready == nullptr) {
            break;
        }
        ready->run->world().Quit();
        const auto start = Clock::now();
        ready->run->Quit();  // the world has quit already: only the teardown is left
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    Label(state, files);
}
BENCHMARK(BM_GameTeardown)->DenseRange(0, 2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The quit from outside, as the player waits for it: the hayloft program run headless on a copy of the
// filled farm's save with a script whose last step prints the scene; from reading that line on its
// output to the program's end (its quit with the saves, and the end of the process).
void BM_ProgramQuit(benchmark::State& state) {
    const FarmFiles& files = Prepared(static_cast<size_t>(state.range(0)));
    hayloft::testing::TempDir scripts;
    const fs::path script = scripts.Path() / "print-scene.txt";
    std::ofstream(script) << "print scene\n";
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!std::string_view(*e).starts_with("HAYLOFT_DATA=")) {
            environment.emplace_back(*e);
        }
    }
    environment.push_back("HAYLOFT_DATA=" + files.dataRoot.string());
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    for (auto _ : state) {
        hayloft::testing::TempDir folder;
        CopySave(files, folder.Path());
        // HAYLOFT_BENCH_PROGRAM: another build of the program, to compare two versions.
        const char* other = std::getenv("HAYLOFT_BENCH_PROGRAM");
        std::string program = other != nullptr && other[0] != '\0' ? other : HAYLOFT_EXECUTABLE;
        std::string headless = "--headless", scriptFlag = "--script", scriptPath = script.string();
        std::string dirFlag = "--data-dir", dir = folder.Path().string();
        char* argv[] = {program.data(), headless.data(), scriptFlag.data(), scriptPath.data(), dirFlag.data(),
                        dir.data(),     nullptr};
        int out[2];
        if (::pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            state.SkipWithError("the game could not be started");
            break;
        }
        // Up to the end of the printed line: the script is done, the quit comes next.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        const auto start = Clock::now();
        int status = 0;
        (void)::waitpid(child, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ::close(out[0]);
        if (line != "scene MergeMainScene" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(
                ("the game printed '" + line + "' and ended with " + std::to_string(status)).c_str());
            break;
        }
    }
    Label(state, files);
}
BENCHMARK(BM_ProgramQuit)->DenseRange(0, 2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The game's log would interleave with the figures.
    (void)engine::Log::SetSink([](const engine::LogEntry&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
