#pragma once

// The real game run headless as the program runs it (the loader, then the farm built from data/),
// and the farm of the benchmarks: every region and lock of the map open, every free cell given a
// one-cell item of several kinds and levels, and saved.

#include <iterator>
#include <memory>

#include "app/game_run.h"
#include "engine/backends/headless/headless_systems.h"
#include "engine/core/world.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/services/map_facade.h"

namespace hayloft::testing {

// One run of the game on a persistent folder: the world, its headless systems and the first scene.
class HeadlessGame {
  public:
    HeadlessGame(const std::filesystem::path& dataRoot, const std::filesystem::path& folder) {
        engine::WorldOptions options;
        options.dataFolder = folder;
        options.dataRoot = dataRoot;
        options.headless = true;
        options.randomSeed = 20;
        world_ = std::make_unique<engine::World>(std::move(options));
        systems_ = engine::AddHeadlessSystems(*world_);
        first_ = app::LoadFirstScene();
    }
    [[nodiscard]] bool Ready() { return first_ != nullptr && app::RunUntilReady(*world_, *first_); }
    void Step() { world_->Step(app::kFrameTime); }
    void Quit() {
        world_->Quit();
        world_.reset();
    }
    [[nodiscard]] engine::World& world() { return *world_; }
    [[nodiscard]] const engine::HeadlessSystems& systems() const { return systems_; }

  private:
    std::unique_ptr<engine::World> world_;
    engine::HeadlessSystems systems_;
    std::shared_ptr<engine::AsyncOperation> first_;
};

// Opens every region and lock, then puts items on free cells until the farm holds `wanted` items
// (0: every cell), and saves. The items on the farm afterwards.
inline int FillFarm(HeadlessGame& game, int wanted = 0) {
    using MetaWorld::ObjectSort;
    using MetaWorld::ObjectType;
    MetaWorld::Services::IMapFacade* map = MetaWorld::Services::MapFacade::Installed();
    map->Regions()->DebugForceUnlockAllRegions();
    map->Regions()->UnlockAllAreaLocks();
    for (int i = 0; i < 180; ++i) {
        game.Step();
    }
    const ObjectType kinds[] = {ObjectType::Coin,  ObjectType::Wood,   ObjectType::Crystal,
                                ObjectType::Seed,  ObjectType::Chest,  ObjectType::Heart,
                                ObjectType::Decor, ObjectType::Berries};
    const auto* matrix = map->GridManager();
    int items = static_cast<int>(matrix->DragNDrops().size());
    for (int y = 0; y < 200 && (wanted == 0 || items < wanted); ++y) {
        for (int x = 0; x < 200 && (wanted == 0 || items < wanted); ++x) {
            MetaWorld::MetaWorldTile* cell = map->GetAreaByGridPosition({x, y});
            if (cell == nullptr || cell->IsOccupied()) {
                continue;
            }
            auto record = MetaWorld::MapAdapter::GetSpawnData(SaveSystem::ObjectData(
                kinds[static_cast<size_t>(x + y) % std::size(kinds)], ObjectSort::None, 1 + (x * 7 + y) % 3));
            record->SetGridPosition({x, y});
            if (map->InstantiateAreaItemOnSelfGridPosition(record, false, nullptr)) {
                ++items;
            }
        }
    }
    for (int i = 0; i < 60; ++i) {
        game.Step();
    }
    (void)map->SaveGame();
    return static_cast<int>(matrix->DragNDrops().size());
}

}  // namespace hayloft::testing
