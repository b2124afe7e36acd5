// The map camera's own cost over a farm of 2,000 tappable items (2,000 colliders tagged
// "Clickable"): a frame of a finger dragging an item (one forwarded call, no hit test), a frame of a
// finger panning the map (the glide), and a tap (two hit tests, at its start and its end, over a
// stack of overlapping items sorted by height). Goal: the drag and pan frames cost no more than an
// empty frame of the same farm, and a tap's two frames cost under 0.2 ms more than two empty ones.
// Most of a hit test is the physics grid being rebuilt: the camera rig places the camera every frame,
// which counts as a transform change.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/testing/test_world.h"
#include "tests/support/map_camera_scene.h"

namespace {

constexpr int kColumns = 50;
constexpr int kRows = 40;

// The rig over a 50 x 40 field of items half a unit apart, with a stack of 8 items under the
// screen's centre.
void BuildFarm() {
    (void)hayloft::testing::BuildMapCameraRig({60.0f, 60.0f});
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const engine::Vector3 place{0.5f * static_cast<float>(x - kColumns / 2) + 0.25f,
                                        0.5f * static_cast<float>(y - kRows / 2) + 0.25f, 0.0f};
            (void)hayloft::testing::AddClickable("Item", place);
        }
    }
    for (int i = 0; i < 8; ++i) {
        (void)hayloft::testing::AddClickable("Stacked", {0.0f, 0.01f * static_cast<float>(i), 0.0f});
    }
}

enum class Touching { Nothing, Item, Ground };

void BM_CameraFrame(benchmark::State& state, Touching touching) {
    engine::test::TestWorld harness;
    BuildFarm();
    harness.Step();
    engine::InputSystem& input = harness.input();
    const engine::Vector2 start = touching == Touching::Item
                                      ? engine::Vector2{540.0f, 960.0f}    // the stack
                                      : engine::Vector2{600.0f, 1040.0f};  // between items
    if (touching != Touching::Nothing) {
        input.TouchDown(0, start);
        harness.Step();
    }
    float offset = 0.0f;
    for (auto _ : state) {
        if (touching != Touching::Nothing) {
            offset = offset > 300.0f ? 0.0f : offset + 3.0f;
            input.TouchMove(0, start + engine::Vector2{offset, 0.0f});
        }
        harness.Step();
    }
    state.counters["clickables"] = kColumns * kRows + 8;
}

void BM_FrameWithoutTouch(benchmark::State& state) {
    BM_CameraFrame(state, Touching::Nothing);
}
void BM_FrameDraggingAnItem(benchmark::State& state) {
    BM_CameraFrame(state, Touching::Item);
}
void BM_FramePanningTheMap(benchmark::State& state) {
    BM_CameraFrame(state, Touching::Ground);
}
BENCHMARK(BM_FrameWithoutTouch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDraggingAnItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePanningTheMap)->Unit(benchmark::kMicrosecond);

// A whole tap on the stack: two frames, two hit tests; less the two frames without touch, the rest
// is the camera's.
void BM_TapOnAStack(benchmark::State& state) {
    engine::test::TestWorld harness;
    BuildFarm();
    harness.Step();
    for (auto _ : state) {
        harness.input().TouchDown(0, {540.0f, 960.0f});
        harness.Step();
        harness.input().TouchUp(0, {540.0f, 960.0f});
        harness.Step();
    }
}
BENCHMARK(BM_TapOnAStack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
