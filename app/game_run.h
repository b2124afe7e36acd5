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

// SIGINT and SIGTERM end the loops below, the wait for the game to be ready and a script's steps
// after the current frame; the run then ends as a quit does, with its saves.
void CatchStopSignals();
// The stop signal that came (SIGINT or SIGTERM), or 0.
[[nodiscard]] int StopSignal();
// "stopped by SIGINT" or "stopped by SIGTERM", for messages.
[[nodiscard]] const char* StopSignalName();

// Runs frames until the game quits, a stop signal comes or `frames` have run, paced at 60 frames a
// second: by the real time that passed (the world clamps long frames), or 1/60 s each when
// `fixedSteps`. `afterFrame` runs after each frame.
void RunPaced(engine::World& world, std::optional<int> frames, bool fixedSteps,
              const std::function<void()>& afterFrame = {});

// The two ways to play; each returns the exit code.
[[nodiscard]] int RunHeadless(const Options& options);
[[nodiscard]] int RunWindow(const Options& options);

}  // namespace app
