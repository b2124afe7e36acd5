/*
 * Starts a game on a data folder it holds for itself and steps its frames until it is ready, at
 * rest or ended. A run goes from MakeWorld to LoadFirstScene and RunUntilReady, which needs the
 * load operation the second returns; RunUntilAtRest and RunPaced then drive the ready world. The
 * signal handler only sets a flag, which RunUntilReady and RunPaced read between frames, so a
 * frame is never cut short. EndAfterQuit closes the run, in some builds without unwinding.
 */
#include "app/game_run.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/farm_steps.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/data_folder_lock.h"
#include "farm_map/save/save_system_adapter.h"
#include "foundation/kit/quality_prefs.h"
#include "foundation/scenes/scene_loader.h"
#include "scenes/scene_list.h"

namespace app {
namespace {

using Prototype::SceneLoaderCore::Helpers::SceneLoader;

constexpr const char* kFirstScene = SceneLoader::kLoaderScene;
constexpr int kMaxLoadFrames = 600;  // 10 s of game time
constexpr int kMaxRestFrames = 240;  // 4 s of game time

// A volatile sig_atomic_t is the kind of object a signal handler may portably write, which is why
// the handler stores the number and leaves all printing to normal code.
volatile std::sig_atomic_t g_stop = 0;  // the stop signal that came, 0 for none

void OnStopSignal(int signal) {
    g_stop = signal;
}

// One game per data folder: the lock lives as long as the world that runs there, the whole run.
engine::PerWorld<std::optional<engine::DataFolderLock>> g_folderLock;

}  // namespace

// Folder, lock, cleanup, world: each step relies on the one before. A failure returns before a
// world exists, and a lock already taken is released with the local variable.
std::unique_ptr<engine::World> MakeWorld(const Options& options, bool headless) {
    std::string error;
    const auto dataFolder = engine::ResolveDataFolder(options.dataDir, &error);
    if (!dataFolder) {
        std::fprintf(stderr, "hayloft: no data folder: %s\n", error.c_str());
        return nullptr;
    }
    std::optional<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire(*dataFolder, &error);
    if (!lock) {
        std::fprintf(stderr, "hayloft: %s\n", error.c_str());
        return nullptr;
    }
    // No other game writes there now: what a killed one left half-written goes.
    (void)engine::RemoveDeadTemporaries(*dataFolder);
    engine::WorldOptions worldOptions;
    worldOptions.dataFolder = *dataFolder;
    worldOptions.headless = headless;
    if (options.seed) {
        // The world's uniform ranges and the secure source, from which FastRandom and the ids seed
        // themselves, draw from the seed.
        worldOptions.randomSeed = *options.seed;
        worldOptions.cryptoSource = std::make_unique<engine::SeededByteSource>(*options.seed);
    }
    // The per-world slot for the lock can be filled only once a world exists; until then the local
    // variable keeps the folder held.
    auto world = std::make_unique<engine::World>(std::move(worldOptions));
    *g_folderLock = std::move(lock);
    return world;
}

// The operation returned is usually still under way: frames have to be stepped before the scene is
// in and the callback below runs.
std::shared_ptr<engine::AsyncOperation> LoadFirstScene() {
    try {
        scenes::RegisterAll();
    } catch (const std::exception& e) {
        // Missing or damaged content: one line saying which, and no game.
        std::fprintf(stderr, "hayloft: %s\n", e.what());
        return nullptr;
    }
    auto load = engine::SceneManager::LoadSceneAsync(kFirstScene);
    if (load == nullptr) {
        std::fprintf(stderr, "hayloft: the scene \"%s\" is missing\n", kFirstScene);
        return load;
    }
    // Once the first scene is in: the save game, read once for the whole run, and the player's stored
    // graphics settings.
    load->OnCompleted([] {
        SaveSystem::SaveSystemAdapter::Constructor();
        Zeth::QualitySettings::QualityPrefs::QualityPrefsInit();
    });
    return load;
}

bool IsReady(const engine::AsyncOperation& firstScene) {
    // This must come first: before the scene is in there may be no loader yet, and the test below
    // accepts a missing loader as ready.
    if (!firstScene.isDone()) {
        return false;
    }
    const SceneLoader* loader = SceneLoader::Instance();
    // Being idle is not enough, since a loader that has yet to leave its own scene may be idle
    // too; the scene's name rules that out.
    return (loader == nullptr || (loader->IsIdle() && loader->currentScene() != SceneLoader::kLoaderScene)) &&
           FarmIsRestored();
}

bool RunUntilReady(engine::World& world, const engine::AsyncOperation& firstScene) {
    // Readiness is tested before each step, so a game that is already ready runs no frame. After
    // the 600th step the loop ends untested, and the checks below still accept a game that became
    // ready on that last frame.
    for (int i = 0; i < kMaxLoadFrames && !IsReady(firstScene) && !world.quitRequested() && g_stop == 0;
         ++i) {
        world.Step(kFrameTime);
    }
    // Quit and stop are reported first because they cut the wait short, and the unfinished load
    // would otherwise be blamed on the frame limit.
    if (world.quitRequested()) {
        std::fputs("hayloft: the game quit while loading\n", stderr);
        return false;
    }
    if (g_stop != 0) {
        std::fprintf(stderr, "hayloft: %s while loading\n", StopSignalName());
        return false;
    }
    if (!firstScene.isDone()) {
        std::fprintf(stderr, "hayloft: the scene \"%s\" did not load within %d frames\n",
                     firstScene.sceneName().c_str(), kMaxLoadFrames);
        return false;
    }
    if (!IsReady(firstScene)) {
        // The scene has loaded by now, so only the loader or the farm can be holding things up. If
        // both are, the farm is named.
        if (FarmIsRestored()) {
            std::fprintf(stderr, "hayloft: the game did not leave the scene \"%s\" within %d frames\n",
                         SceneLoader::kLoaderScene, kMaxLoadFrames);
        } else {
            std::fprintf(stderr, "hayloft: the farm did not put its saved items back within %d frames\n",
                         kMaxLoadFrames);
        }
        return false;
    }
    return true;
}

void RunUntilAtRest(engine::World& world) {
    const auto atRest = [] {
        for (const engine::SkeletonAnimation* skeleton :
             engine::FindObjectsOfType<engine::SkeletonAnimation>()) {
            const engine::AnimationState* state = skeleton->state();
            // Skeletons that are disabled, invalid, without a state or already settled cannot hold
            // up the wait.
            if (state == nullptr || !skeleton->isActiveAndEnabled() || !skeleton->valid() ||
                state->settled()) {
                continue;
            }
            const std::shared_ptr<engine::TrackEntry> current = state->GetCurrent(0);
            // Only track 0 is judged. A looping animation never ends, so it counts as rest; a
            // one-shot or an empty track on an unsettled state means another frame.
            if (current == nullptr || !current->loop()) {
                return false;
            }
        }
        return true;
    };
    // Reaching the limit is not an error: the function returns either way, and callers cannot tell
    // which it was.
    for (int i = 0; i < kMaxRestFrames && !atRest() && !world.quitRequested(); ++i) {
        world.Step(kFrameTime);
    }
}

int EndAfterQuit(int exitCode) {
    if (!LeavesTheWorldToTheSystem()) {
        return exitCode;
    }
    // `_exit` flushes nothing, so buffered output would be lost without these calls. The C++
    // streams go first because they may write into the C buffers that fflush then empties.
    std::cout.flush();
    std::clog.flush();
    std::cerr.flush();
    (void)std::fflush(nullptr);
    // No destructor or exit handler runs: the system frees the memory in one go.
    ::_exit(exitCode);
}

int StopSignal() {
    return g_stop;
}

const char* StopSignalName() {
    return g_stop == SIGINT ? "stopped by SIGINT" : g_stop == SIGTERM ? "stopped by SIGTERM" : "not stopped";
}

// Until this has run, either signal has its default effect and kills the process without the
// quit's saves.
void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void RunPaced(engine::World& world, std::optional<int> frames, bool fixedSteps,
              const std::function<void()>& afterFrame, const std::function<double()>& framePeriod) {
    using Clock = std::chrono::steady_clock;
    // `last` measures how long the previous pass took, while `next` is the deadline the loop
    // sleeps to; keeping them apart lets game time and pacing differ.
    auto last = Clock::now();
    auto next = last;
    for (int frame = 0; g_stop == 0 && !world.quitRequested() && (!frames || frame < *frames); ++frame) {
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        world.Step(fixedSteps ? kFrameTime : elapsed);
        if (afterFrame) {
            afterFrame();
        }
        // The period is asked for on each pass, so the pace can change during a run.
        const double seconds = framePeriod ? framePeriod() : kFrameTime;
        // Adding to the deadline, not to the current time, keeps the average rate: at 1/60 s a
        // frame that took 10 ms is followed by a sleep of about 6.7 ms.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        // A late loop starts its schedule again from now. After a 100 ms frame the deadline would
        // lie about 83 ms back, and some five frames would rush by without a sleep to catch up.
        if (next < Clock::now()) {
            next = Clock::now();
        }
        std::this_thread::sleep_until(next);
    }
}

}  // namespace app
