// The cost of drawing one frame with SDL's software renderer, as the screenshots do and as the window
// does where no accelerated renderer is found. First the real farm: the game started headless as the
// program starts it, every region open and every cell of the shipped map holding an item, its frame
// at the phone's 1080 x 1920 as the game draws it (goal: under 5 ms). Then a synthetic farm-sized
// frame: 600 cells with outlines and 300 items of three shapes, on a window-sized and a phone-sized
// screen; the items labelled (as without the emoji font) or with their pictures and level badges
// (goal: under 16 ms at the window's size).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "tests/support/filled_farm.h"
#include "tests/support/temp_folder.h"

#include "engine/backends/sdl/sdl_offscreen.h"

namespace {

// The frame of the full shipped farm once its items have landed: what the headless recorder kept.
struct RecordedFrame {
    engine::FrameInfo info;
    std::vector<engine::DrawCommand> commands;
    std::shared_ptr<engine::SpriteCatalogue> sprites;  // data/sprites.json, as the game loads it
    int items = 0;
};

const RecordedFrame* FullFarmFrame(std::string* error) {
    static const std::unique_ptr<RecordedFrame> recorded = [&]() -> std::unique_ptr<RecordedFrame> {
        hayloft::testing::TempDir folder;
        hayloft::testing::HeadlessGame game(engine::Resources::FindDataRoot(), folder.Path());
        if (!game.Ready()) {
            return nullptr;
        }
        auto frame = std::make_unique<RecordedFrame>();
        frame->items = hayloft::testing::FillFarm(game);
        app::RunUntilAtRest(game.world());
        game.Step();
        frame->info = game.systems().render->lastFrameInfo();
        frame->commands = game.systems().render->lastFrame();
        frame->sprites = std::make_shared<engine::SpriteCatalogue>(engine::SpriteCatalogue::Load());
        game.world().Quit();
        return frame;
    }();
    if (!recorded) {
        *error = "the farm did not get ready";
    }
    return recorded.get();
}

void BM_SdlSoftwareShippedFarm(benchmark::State& state) {
    std::string error;
    const RecordedFrame* frame = FullFarmFrame(&error);
    if (frame == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto offscreen = engine::SdlOffscreen::Create(frame->sprites, {}, &error);
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    offscreen->Render(frame->info, frame->commands);  // the pictures and texts made once, as in play
    for (auto _ : state) {
        offscreen->Render(frame->info, frame->commands);
        benchmark::DoNotOptimize(offscreen->PixelAt(1.0f, 1.0f));
    }
    // HAYLOFT_BENCH_PNG=FILE keeps the frame, to compare the pictures of two versions.
    if (const char* png = std::getenv("HAYLOFT_BENCH_PNG");
        png != nullptr && !offscreen->SavePng(png, &error)) {
        state.SkipWithError(error.c_str());
    }
    state.counters["items"] = frame->items;
    state.counters["commands"] = static_cast<double>(frame->commands.size());
    state.counters["width"] = frame->info.width;
    state.counters["height"] = frame->info.height;
}
BENCHMARK(BM_SdlSoftwareShippedFarm)->Unit(benchmark::kMillisecond);

std::vector<engine::DrawCommand> FarmFrame(int width, int height) {
    std::vector<engine::DrawCommand> commands;
    const float cell = static_cast<float>(width) / 20.0f;
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 20; ++column) {
            engine::DrawCommand command;
            command.name = (row + column) % 7 == 0 ? "cell_locked" : "cell";
            command.center = {(static_cast<float>(column) + 0.5f) * cell,
                              static_cast<float>(height) - (static_cast<float>(row) + 0.5f) * cell};
            command.size = {cell, cell};
            commands.push_back(command);
            if ((row * 20 + column) % 2 == 0) {
                command.name = (row % 3 == 0) ? "hay" : (row % 3 == 1) ? "egg" : "flower";
                command.size = {cell * 0.8f, cell * 0.8f};
                commands.push_back(command);
            }
        }
    }
    return commands;
}

constexpr const char* kLabelled = R"({
    "sprites": {
        "cell": {"shape": "rect", "color": "#7fae4e", "outline": "#5f8a36"},
        "cell_locked": {"shape": "rect", "color": "#6b6357", "outline": "#4f483f"},
        "hay": {"shape": "rounded_rect", "color": "#e8c547", "outline": "#806000", "label": "hay 2"},
        "egg": {"shape": "circle", "color": "#f4f0e0", "label": "egg"},
        "flower": {"shape": "hexagon", "color": "#d060a0", "label": "3"}
    }})";
constexpr const char* kPictured = R"({
    "sprites": {
        "cell": {"shape": "rect", "color": "#7fae4e", "outline": "#5f8a36"},
        "cell_locked": {"shape": "rect", "color": "#6b6357", "outline": "#4f483f"},
        "hay": {"shape": "rounded_rect", "color": "#e8c547", "outline": "#806000", "emoji": "🌾", "badge": "2"},
        "egg": {"shape": "circle", "color": "#f4f0e0", "emoji": "🥚", "badge": "1"},
        "flower": {"shape": "hexagon", "color": "#d060a0", "emoji": "🌼", "badge": "3"}
    }})";

void DrawFarmFrames(benchmark::State& state, const char* sprites) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    auto catalogue = std::make_shared<engine::SpriteCatalogue>(
        engine::SpriteCatalogue::FromJson(nlohmann::json::parse(sprites)));
    std::string error;
    auto offscreen = engine::SdlOffscreen::Create(catalogue, {}, &error);
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto commands = FarmFrame(width, height);
    const engine::FrameInfo frame{width, height, engine::Color(0.2f, 0.3f, 0.45f)};
    for (auto _ : state) {
        offscreen->Render(frame, commands);
        benchmark::DoNotOptimize(offscreen->PixelAt(1.0f, 1.0f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(commands.size()));
}

void BM_SdlSoftwareFarmFrame(benchmark::State& state) {
    DrawFarmFrames(state, kLabelled);
}
BENCHMARK(BM_SdlSoftwareFarmFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareFarmFramePictured(benchmark::State& state) {
    DrawFarmFrames(state, kPictured);
}
BENCHMARK(BM_SdlSoftwareFarmFramePictured)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The game's log would interleave with the figures.
    (void)engine::Log::SetSink([](const engine::LogEntry&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
