// The cost of one frame with 500 running tweens: moves, scales, colours and a few sequences,
// all looping so that the count holds.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kTweens = 500;

void BM_FrameOfFiveHundredTweens(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::vector<engine::Color> colors(kTweens);
    int made = 0;
    for (int i = 0; made < kTweens; ++i) {
        engine::Transform& t = engine::GameObject::Create("Tweened")->transform();
        switch (i % 4) {
            case 0:
                (void)engine::Tweens::Move(t, {5.0f, 3.0f, 0.0f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
                made += 1;
                break;
            case 1:
                (void)engine::Tweens::Scale(t, 1.2f, 0.5f).SetEase(engine::Ease::OutBack).SetLoops(-1);
                made += 1;
                break;
            case 2: {
                engine::Color& c = colors[static_cast<size_t>(made)];
                (void)engine::Tweens::To([&c] { return c; }, [&c](engine::Color v) { c = v; },
                                         engine::Color::white(), 0.8f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                made += 1;
                break;
            }
            default:
                // A sequence of two, counting as two running tweens.
                (void)engine::Tweens::Sequence()
                    .Append(engine::Tweens::MoveX(t, 2.0f, 0.3f))
                    .Append(engine::Tweens::Rotate(t, 90.0f, 0.3f))
                    .SetLoops(-1);
                made += 2;
                break;
        }
    }
    harness.Step();  // wakes the objects; the tweens start
    for (auto _ : state) {
        harness.Step();
    }
    benchmark::DoNotOptimize(colors.front());
    state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_FrameOfFiveHundredTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
