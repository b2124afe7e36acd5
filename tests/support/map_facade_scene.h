#pragma once

// The map facade over a fixture grid, with the game's catalogue and item templates, a camera over the
// grid's middle and a stand-in player helper window that counts its tips. For the tests of the
// facade and its room checks. Call scenes::RegisterAll() in the world first.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/services/player_helper_window.h"
#include "tests/support/grid_fixture.h"

namespace hayloft::testing {

// Counts the tips asked of it.
class CountingTipWindow final : public MetaWorld::Services::IPlayerHelperWindow {
  public:
    void ShowTipMapIsOccupied() override { ++mapIsOccupied; }
    void ShowTipLivesIsMissing() override { ++livesMissing; }
    void ShowTipWarehouseIsFull(MetaWorld::ObjectType warehouse) override {
        warehousesFull.push_back(warehouse);
    }
    void ShowTipSaveFailed() override { ++saveFailed; }

    int mapIsOccupied = 0;
    int livesMissing = 0;
    int saveFailed = 0;
    std::vector<MetaWorld::ObjectType> warehousesFull;
};

struct MapFacadeScene {
    FixtureGrid grid;
    MetaWorld::MapAdapter* adapter = nullptr;
    MetaWorld::MapPlayerHelper* helper = nullptr;
    CountingTipWindow* window = nullptr;
};

// The grid from those rows (the middle of the matrix at the world origin), the facade and its room
// checks on one object, new items appearing at the origin, the camera looking at the origin.
inline MapFacadeScene BuildMapFacadeScene(const std::vector<std::string>& rows) {
    const float halfWidth = static_cast<float>(rows.front().size() - 1) / 2.0f;
    const float halfHeight = static_cast<float>(rows.size() - 1) / 2.0f;
    MapFacadeScene scene{FixtureGrid(rows, {-halfWidth, halfHeight})};
    (void)AddTopDownCamera({0.0f, 0.0f}, halfHeight + 2.0f);
    scene.window = engine::GameObject::Create("PlayerHelperWindow")->AddComponent<CountingTipWindow>();
    auto* facade = engine::GameObject::Create("MapAdapter");
    scene.helper = facade->AddComponent<MetaWorld::MapPlayerHelper>();
    scene.adapter = facade->AddComponent<MetaWorld::MapAdapter>();
    scene.adapter->SetGridManager(&scene.grid.grid());
    scene.adapter->SetPlayerHelper(scene.helper);
    scene.adapter->SetSpawnAreaItemPoint(&engine::GameObject::Create("SpawnAreaItemPoint")->transform());
    return scene;
}

}  // namespace hayloft::testing
