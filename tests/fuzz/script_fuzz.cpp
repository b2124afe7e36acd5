// Feeds arbitrary text to the script runner with its built-in steps, on a world with a camera and
// nothing else. Frames are counted rather than run, but the world steps every few thousand of them so
// that the fingers' input is consumed: a step of a day must still end, and end in bounded memory.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "app/script_runner.h"
#include "engine/backends/headless/headless_systems.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"

namespace {

struct Rig {
    Rig() {
        (void)engine::Log::SetSink([](const engine::LogEntry&) {});
        folder = std::filesystem::temp_directory_path() / "hayloft-script-fuzz";
        std::filesystem::create_directories(folder);
        engine::WorldOptions options;
        options.dataFolder = folder;
        options.randomSeed = 1;
        world = std::make_unique<engine::World>(std::move(options));
        systems = engine::AddHeadlessSystems(*world);
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        world->Step(1.0 / 60.0);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    engine::HeadlessSystems systems;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    std::ostringstream out;
    app::ScriptRunner runner(*rig.world, *rig.systems.input, out);
    long frames = 0;
    runner.SetFrameStepper([&] {
        if (++frames % 4096 == 0) {
            rig.world->Step(app::ScriptRunner::kFrameTime);
        }
    });
    std::string error;
    // Quitting would end the world for every later input, and a sleep stands the fuzzer still: both
    // steps are left out.
    for (const char* step : {"quit", "sleep"}) {
        runner.SetStep(step, [step](app::ScriptRunner::Args, std::string& why) {
            why = std::string("no ") + step + " while fuzzing";
            return false;
        });
    }
    (void)runner.Run(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
    rig.world->Step(app::ScriptRunner::kFrameTime);  // the input left over goes
    return 0;
}
