// The farm's dogs on a large farm: 2,000 items on 50 x 50 cells with the farm actors (a path node on
// every cell, the dogs' registries and search cycle, the dog houses' countdown). One frame with 20 dogs
// walking from corner to corner; and one path search across the whole farm, corner to corner. Goals:
// under 1 ms of simulation a frame; a path across the farm under 100 microseconds.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "engine/testing/test_world.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dog_movement_controller.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_actors/pathfinding/iso_node.h"
#include "farm_actors/pathfinding/pathfinding.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/save/object_type.h"
#include "scenes/farm_actors_scene.h"
#include "tests/support/big_farm.h"

namespace {

constexpr int kDogs = 20;

struct DogFarm {
    hayloft::testing::BigFarm farm;
    std::vector<MetaWorld::BaseDog*> dogs;
};

std::optional<DogFarm> Load(benchmark::State& state, engine::test::TestWorld& harness) {
    scenes::RegisterAll();
    DogFarm loaded{hayloft::testing::BuildBigFarm(), {}};
    scenes::AddFarmActors(loaded.farm.scene.grid.map());
    if (!hayloft::testing::RestoreBigFarm(loaded.farm, harness)) {
        state.SkipWithError("the farm was not restored");
        return std::nullopt;
    }
    for (int i = 0; i < kDogs; ++i) {
        const engine::Vector3 at = loaded.farm.scene.grid.CellCentre(2 + i, 40);
        (void)MetaWorld::DogsManager::Instance()->CreateAnimal(
            MetaWorld::ObjectType::Dog, 1, MetaWorld::ObjectSort::BorderCollie, {at.x, at.y});
    }
    harness.Step(3);
    loaded.dogs = MetaWorld::DogsManager::Instance()->SpawnDogs();
    if (loaded.dogs.size() != static_cast<size_t>(kDogs)) {
        state.SkipWithError("the dogs did not start");
        return std::nullopt;
    }
    return loaded;
}

::Scripts::Tiles::NodeBase* NodeAt(const DogFarm& farm, int x, int y) {
    return farm.farm.scene.grid.Cell(x, y)->gameObject().GetComponent<Pathfinding::Scripts::Tiles::IsoNode>();
}

void BM_FrameWithTwentyDogsWalking(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::optional<DogFarm> loaded = Load(state, harness);
    if (!loaded) {
        return;
    }
    int far = 0;
    for (auto _ : state) {
        for (MetaWorld::BaseDog* dog : loaded->dogs) {
            MetaWorld::DogMovementController* walker = dog->Movement();
            if (!walker->IsMoving()) {
                far = (far + 17) % 48;
                walker->StartMove(*dog, NodeAt(*loaded, 1 + far, (far * 7) % 48 + 1), nullptr);
            }
        }
        harness.Step();
    }
    state.counters["items"] = 2000;
    state.counters["dogs"] = kDogs;
}
BENCHMARK(BM_FrameWithTwentyDogsWalking)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossTheFarm(benchmark::State& state) {
    engine::test::TestWorld harness;
    std::optional<DogFarm> loaded = Load(state, harness);
    if (!loaded) {
        return;
    }
    ::Scripts::Tiles::NodeBase* from = NodeAt(*loaded, 0, 0);
    ::Scripts::Tiles::NodeBase* to = NodeAt(*loaded, 49, 49);
    size_t steps = 0;
    for (auto _ : state) {
        const auto path = Pathfinding::Scripts::Pathfinding::FindPath(*from, *to);
        steps = path ? path->size() : 0;
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_PathAcrossTheFarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
