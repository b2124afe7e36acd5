/*
 * Runs the game without a window and turns the outcome into an exit code. RunHeadless builds the
 * world, adds the headless systems and loads the first scene, then steps the world by script, for
 * one screenshot, for a fixed number of frames or in a paced loop. These paths share the one world
 * and meet again at its Quit, so a failed script or screenshot still ends through it with code 1.
 * Without a world or a first scene it returns 1 before that.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include "app/chest_steps.h"
#include "app/farm_steps.h"
#include "app/game_run.h"
#include "app/interface_steps.h"
#include "app/puzzle_steps.h"
#include "app/screenshot_writer.h"
#include "app/script_runner.h"
#include "engine/backends/headless/headless_systems.h"
#include "engine/core/world.h"
#include "engine/scenes/async_operation.h"

namespace app {
namespace {

bool RunScript(const Options& options, engine::World& world, const engine::HeadlessSystems& systems) {
    ScriptRunner runner(world, *systems.input, std::cout);
    runner.SetStopCheck([]() -> const char* { return StopSignal() != 0 ? StopSignalName() : nullptr; });
    AddFarmSteps(runner);
    AddInterfaceSteps(runner);
    AddPuzzleSteps(runner);
    AddChestSteps(runner);
    ScreenshotWriter shots;
    // One writer serves all screenshot steps of the script. The step holds it and the systems by
    // reference, so it may run only while this function does, as it does inside RunFile.
    runner.SetStep("screenshot", [&](ScriptRunner::Args args, std::string& error) {
        if (args.empty()) {
            error = "usage: screenshot FILE";
            return false;
        }
        return shots.Write(*systems.render, ScriptRunner::Joined(args), error);
    });
    std::string error;
    if (!runner.RunFile(*options.script, error)) {
        std::fprintf(stderr, "hayloft: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool WriteFirstFrame(const Options& options, engine::World& world, const engine::HeadlessSystems& systems) {
    // The farm at rest: its items' show-ups drawn half-way would not show them as they are.
    RunUntilAtRest(world);
    world.Step(kFrameTime);
    ScreenshotWriter shots;
    std::string error;
    if (!shots.Write(*systems.render, *options.screenshot, error)) {
        std::fprintf(stderr, "hayloft: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunHeadless(const Options& options) {
    const auto world = MakeWorld(options, true);
    if (!world) {
        return 1;
    }
    const engine::HeadlessSystems systems = engine::AddHeadlessSystems(*world);
    const auto firstScene = LoadFirstScene();
    if (!firstScene) {
        return 1;
    }
    CatchStopSignals();

    bool ok = true;
    if (options.script || options.screenshot) {
        // The && keeps a script or screenshot from starting on a scene that never became ready.
        ok = RunUntilReady(*world, *firstScene) &&
             (options.script ? RunScript(options, *world, systems)
                             : WriteFirstFrame(options, *world, systems));
    } else if (options.frames) {
        // Deterministic: fixed frames, no waiting.
        for (int i = 0; i < *options.frames && !world->quitRequested() && StopSignal() == 0; ++i) {
            // With --frames 0 the loop body is skipped and the run goes straight to Quit.
            world->Step(kFrameTime);
        }
    } else {
        RunPaced(*world, std::nullopt, true);
    }
    // Every run ends as a quit of the game does, with its saves (once only, whoever asked first).
    world->Quit();
    return EndAfterQuit(ok ? 0 : 1);
}

}  // namespace app
