// The cost of drawing one farm-sized frame with SDL's software renderer, as the screenshots do and as
// the window does where no accelerated renderer is found: 600 cells with outlines and 300 items of
// three shapes, on a window-sized and a phone-sized screen; the items labelled (as without the emoji
// font) or, as the game draws them, with their pictures and level badges. Goal: under 16 ms a frame
// at the window's size, so the software fallback still keeps 60 frames a second.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/backends/sdl/sdl_offscreen.h"

namespace {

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

BENCHMARK_MAIN();
