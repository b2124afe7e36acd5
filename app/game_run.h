#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/options.h"

namespace engine {
class AsyncOperation;
class World;
}  // namespace engine

namespace app {

constexpr double kFrameTime = 1.0 / 60.0;  // s, headless frames and the pace of the loop

// The world of a run on the persistent folder the options give, which this process then holds for
// itself (one game per data folder) and clears of what a killed game left half-written. Null, with
// the reason printed, when there is no usable folder or another game holds it.
[[nodiscard]] std::unique_ptr<engine::World> MakeWorld(const Options& options, bool headless);

// Registers the game's scenes and asks for the first one. Null, with the reason printed on one line,
// when a data asset the game needs is missing or damaged, or the first scene is missing.
[[nodiscard]] std::shared_ptr<engine::AsyncOperation> LoadFirstScene();

// The game is ready for a script or a screenshot: the first scene has loaded and, when it has a scene
// loader, the loader has switched to the first real scene and its loading screen has faded out (game
// time runs again), and a farm among the scenes has put its saved items back on the map.
[[nodiscard]] bool IsReady(const engine::AsyncOperation& firstScene);

// Runs frames of 1/60 s until the game is ready. False, with the reason printed, when that does not
// happen within 10 s or the game quits.
[[nodiscard]] bool RunUntilReady(engine::World& world, const engine::AsyncOperation& firstScene);

// Runs frames of 1/60 s, at most 4 s of them, until every skeletal animation in play rests or
// loops: the items a farm has just put back have landed and settled (about 2 s after it is ready).
void RunUntilAtRest(engine::World& world);

// SIGINT and SIGTERM end the loops below, the wait for the game to be ready and a script's steps
// after the current frame; the run then ends as a quit does, with its saves.
void CatchStopSignals();
// The stop signal that came (SIGINT or SIGTERM), or 0.
[[nodiscard]] int StopSignal();
// "stopped by SIGINT" or "stopped by SIGTERM", for messages.
[[nodiscard]] const char* StopSignalName();

// Runs frames until the game quits, a stop signal comes or `frames` have run, paced at 60 frames a
// second, or at one frame every `framePeriod()` seconds when given (asked before each frame): by the
// real time that passed (the world clamps long frames), or 1/60 s each when `fixedSteps`.
// `afterFrame` runs after each frame.
void RunPaced(engine::World& world, std::optional<int> frames, bool fixedSteps,
              const std::function<void()>& afterFrame = {}, const std::function<double()>& framePeriod = {});

// Whether the program ends at once after its quit, leaving its world to the system to free: taking
// some 100,000 objects down one by one costs the player a wait of a tenth of a second or more, and
// once the quit's saves are durable nothing the teardown does is kept. Builds with sanitizers take
// the world down as tests do, so that their leak and use-after-free checks cover the teardown.
[[nodiscard]] constexpr bool LeavesTheWorldToTheSystem() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// Ends a run whose world has quit (World::Quit, with its saves): where the world is left to the
// system, flushes what the run wrote (stdout, stderr, the streams) and ends the process with
// `exitCode` at once, the data folder's lock, the window and the sound going with it; elsewhere
// returns `exitCode`, and the world is taken down on the way out.
int EndAfterQuit(int exitCode);

// The two ways to play; each returns the exit code.
[[nodiscard]] int RunHeadless(const Options& options);
[[nodiscard]] int RunWindow(const Options& options);

}  // namespace app
