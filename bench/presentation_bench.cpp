// The cost of one frame of the farm's presentation: 2,000 items, each a sprite with a box collider,
// all in view, 500 of them moved by running tweens every frame, and a point query under the pointer
// every frame (the hit test's "all colliders under the point"). The tweens change 500 transforms a
// frame, which is what makes the physics grid and the draw list be rebuilt. Goal: under 2 ms a frame.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kColumns = 50;
constexpr int kRows = 40;
constexpr int kMoving = 500;

// Asks every frame for every "Clickable" collider under the pointer.
class PointerProbe final : public engine::Component {
  public:
    size_t found = 0;

  private:
    void Update() override {
        const float t = engine::Time::time();
        const engine::Vector2 point{25.0f + 20.0f * std::sin(t), 20.0f + 15.0f * std::cos(t)};
        for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(point)) {
            found += collider->gameObject().CompareTag("Clickable") ? 1 : 0;
        }
    }
};

void BuildFarm(bool moving) {
    engine::SortingLayers::SetLayers({"Ground", "Default", "Items"});
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({25, 20, -10});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(45);  // all 2,000 in view
    int made = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x, ++made) {
            auto* item = engine::GameObject::Create("Item");
            item->SetTag("Clickable");
            const engine::Vector3 place{static_cast<float>(x), static_cast<float>(y), 0.0f};
            item->transform().SetPosition(place);
            auto* sprite = item->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite(engine::Sprite("hay_bale", {0.9f, 0.9f}));
            sprite->SetSortingLayerName("Items");
            sprite->SetSortingOrder(kRows - y);
            item->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 0.9f});
            if (moving && made % (kColumns * kRows / kMoving) == 0) {
                // Endless, so the tween runs through the whole measurement.
                engine::Tweens::Move(item->transform(), place + engine::Vector3(0.2f, 0.1f, 0.0f), 0.5f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
    }
    engine::GameObject::Create("Probe")->AddComponent<PointerProbe>();
}

void BM_PresentationFrame(benchmark::State& state, bool moving) {
    engine::test::TestWorld harness;
    BuildFarm(moving);
    harness.Step();  // wakes and starts everything
    for (auto _ : state) {
        harness.Step();
    }
    state.counters["sprites"] = kColumns * kRows;
    state.counters["colliders"] = kColumns * kRows;
    state.counters["moving"] = moving ? kMoving : 0;
}

void BM_FrameWithMovingItems(benchmark::State& state) {
    BM_PresentationFrame(state, true);
}
void BM_FrameOfStillItems(benchmark::State& state) {
    BM_PresentationFrame(state, false);
}
BENCHMARK(BM_FrameWithMovingItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfStillItems)->Unit(benchmark::kMicrosecond);

// The point query alone over 2,000 still colliders.
void BM_PointQueryOverStillColliders(benchmark::State& state) {
    engine::test::TestWorld harness;
    BuildFarm(false);
    harness.Step();
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 49.0f ? 0.0f : x + 0.37f;
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPointAll({x, 17.2f}));
    }
}
BENCHMARK(BM_PointQueryOverStillColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
