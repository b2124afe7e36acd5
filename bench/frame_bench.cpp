// The cost of one frame of 10,000 objects, each with a trivial Update.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"

namespace {

class Counter final : public engine::Component {
  public:
    int count = 0;

  private:
    void Update() override { ++count; }
};

void BM_FrameOfTenThousandObjects(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::vector<Counter*> counters;
    for (int i = 0; i < 10000; ++i) {
        counters.push_back(engine::GameObject::Create("Counter")->AddComponent<Counter>());
    }
    harness.Step();  // wakes and starts them
    for (auto _ : state) {
        harness.Step();
    }
    benchmark::DoNotOptimize(counters.front()->count);
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
