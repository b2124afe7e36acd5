// What the map items' skeletons cost a frame of a large farm: 2,000 items restored on 50 x 50 cells,
// their show-ups and idle breaths over. Measured: the engine's advance of every skeleton in view for
// one frame (the rest of the frame left out), at rest and with every picture moving; and a point
// query under the pointer (the map camera's hit test while a finger is down) after nothing moved,
// after the pictures moved, and after an item moved (a drag, which rebuilds the queries' cache): a
// picture moving under its item's collider must not make the queries rebuild. Goals: the advance at
// rest under 0.02 ms for the farm; the query after the pictures moved as cheap as after nothing.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/physics_2d.h"
#include "engine/testing/test_world.h"
#include "tests/support/big_farm.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s

struct LoadedFarm {
    hayloft::testing::BigFarm farm;
    std::vector<engine::SkeletonAnimation*> skeletons;  // those the engine advances: in view
};

// The farm restored, its items landed and settled, or none with the benchmark marked as failed.
std::optional<LoadedFarm> Load(benchmark::State& state, engine::test::TestWorld& harness) {
    std::optional<hayloft::testing::BigFarm> farm = hayloft::testing::LoadBigFarm(harness);
    if (!farm) {
        state.SkipWithError("the farm was not restored");
        return std::nullopt;
    }
    harness.RunFor(3.0);
    LoadedFarm loaded{std::move(*farm), {}};
    for (engine::SkeletonAnimation* skeleton : engine::FindObjectsOfType<engine::SkeletonAnimation>()) {
        if (skeleton->isActiveAndEnabled() && skeleton->valid()) {
            loaded.skeletons.push_back(skeleton);
        }
    }
    return loaded;
}

// state.range(0): 0 every item at rest, 1 every item breathing in a loop (as right after a restore,
// when every item shows up at once).
void BM_SkeletonsInViewAdvanceOneFrame(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::optional<LoadedFarm> loaded = Load(state, harness);
    if (!loaded) {
        return;
    }
    if (state.range(0) != 0) {
        for (engine::SkeletonAnimation* skeleton : loaded->skeletons) {
            (void)skeleton->state()->SetAnimation(0, "Idle", true);
        }
    }
    for (auto _ : state) {
        for (engine::SkeletonAnimation* skeleton : loaded->skeletons) {
            skeleton->Advance(kFrame);
        }
    }
    state.counters["items"] = static_cast<double>(loaded->farm.records.size());
    state.counters["skeletons"] = static_cast<double>(loaded->skeletons.size());
    // Those on the engine's list, which it visits every frame: none at rest.
    state.counters["listed"] = static_cast<double>(engine::AnimationSystem::Instance()->advancedSkeletons());
}
BENCHMARK(BM_SkeletonsInViewAdvanceOneFrame)
    ->ArgName("moving")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// state.range(0): what moves before each query: 0 nothing, 1 the pictures (their skeletons advance a
// frame), 2 one item (a drag: the cache must be rebuilt, which is what a query costs when it is).
void BM_PointQuery(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::optional<LoadedFarm> loaded = Load(state, harness);
    if (!loaded) {
        return;
    }
    engine::Transform& item = *loaded->skeletons.front()->transform().parent();  // the picture's item
    const engine::Vector3 home = item.position();
    size_t found = 0;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 1) {
            for (engine::SkeletonAnimation* skeleton : loaded->skeletons) {
                skeleton->Advance(kFrame);
            }
        } else if (state.range(0) == 2) {
            item.SetPosition(home + engine::Vector3{0.01f * static_cast<float>(++frame % 2), 0.0f, 0.0f});
        }
        state.ResumeTiming();
        found += engine::Physics2D::OverlapPointAll({0.0f, 0.0f}).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PointQuery)->ArgName("moved")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
