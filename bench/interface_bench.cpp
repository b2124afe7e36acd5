// The cost of one frame of a busy interface: 10 canvases of 100 buttons, each an image with a label,
// drawn every frame, with a finger dragging across them (a raycast and a drag every frame) or none.
// There is no goal of its own; it shows what the interface adds to the presentation frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/testing/test_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr int kCanvases = 10;
constexpr int kButtons = 100;  // per canvas, 10 x 10

void BuildInterface() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    for (int c = 0; c < kCanvases; ++c) {
        auto* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetSortingOrder(c);
        root->AddComponent<engine::GraphicRaycaster>();
        for (int b = 0; b < kButtons; ++b) {
            auto* object = engine::GameObject::Create("Button", root);
            auto& rect = engine::RectTransform::Require(*object);
            rect.SetAnchors(engine::Vector2::zero(), engine::Vector2::zero());
            rect.SetSizeDelta({100.0f, 60.0f});
            rect.SetAnchoredPosition({60.0f + 100.0f * static_cast<float>(b % 10) + static_cast<float>(c),
                                      100.0f + 170.0f * static_cast<float>(b / 10)});
            object->AddComponent<engine::Image>()->SetSprite("button");
            object->AddComponent<engine::Button>();
            auto* label = engine::GameObject::Create("Label", object);
            label->AddComponent<engine::Text>()->SetText("<b>" + std::to_string(b) + "</b> coins");
        }
    }
}

void BM_InterfaceFrame(benchmark::State& state, bool dragging) {
    engine::test::TestWorld harness;
    BuildInterface();
    harness.Step();
    if (dragging) {
        harness.input().TouchDown(0, {540.0f, 900.0f});
        harness.Step();
    }
    float t = 0.0f;
    for (auto _ : state) {
        if (dragging) {
            t += 0.05f;
            harness.input().TouchMove(0, {540.0f + 400.0f * std::sin(t), 900.0f + 600.0f * std::cos(t)});
        }
        harness.Step();
    }
    state.counters["graphics"] = kCanvases * kButtons * 2;
}

void BM_InterfaceFrameWithADraggingFinger(benchmark::State& state) {
    BM_InterfaceFrame(state, true);
}
void BM_InterfaceFrameAtRest(benchmark::State& state) {
    BM_InterfaceFrame(state, false);
}
BENCHMARK(BM_InterfaceFrameWithADraggingFinger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InterfaceFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
