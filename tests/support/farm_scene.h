#pragma once

// The farm scene "MergeMainScene" as the game loads it, over a save game the test writes or as a first
// launch sets it up, with a stand-in tip window that counts its tips. For the end-to-end tests of the
// farm and its benchmarks.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/gesture_player.h"
#include "engine/input/input_system.h"
#include "engine/testing/test_world.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/facade/start_values_initializer.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "scenes/scene_list.h"
#include "tests/support/map_facade_scene.h"

namespace hayloft::testing {

// A saved map item of that kind on that cell, a container record when it holds contents.
inline std::shared_ptr<SaveSystem::AreaItemData> SavedItem(
    MetaWorld::ObjectType type, int level, engine::Vector2Int cell,
    MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None,
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> contents = {}) {
    std::shared_ptr<SaveSystem::AreaItemData> record;
    if (contents.empty()) {
        record = std::make_shared<SaveSystem::AreaItemData>();
    } else {
        auto container = std::make_shared<SaveSystem::ContainerItemData>();
        container->items = std::move(contents);
        record = container;
    }
    record->itemType = type;
    record->itemSort = sort;
    record->level = level;
    record->SetGridPosition(cell);
    return record;
}

// The loaded farm.
class Farm {
  public:
    // Registers the game's scenes and data in the harness's world (once per world), puts `saved` in
    // the save game (none: the game's own, from the file) and loads the farm through the scene
    // manager; returns once its facade has restored the map.
    static std::unique_ptr<Farm> Load(
        engine::test::TestWorld& harness,
        const std::vector<std::shared_ptr<SaveSystem::ISaveData>>* saved = nullptr) {
        scenes::RegisterAll();
        if (saved != nullptr) {
            SaveSystem::SaveSystemAdapter::Data().SetAreaItemsData(*saved);
        }
        if (!harness.LoadScene("MergeMainScene")) {
            return nullptr;
        }
        auto farm = std::unique_ptr<Farm>(new Farm(harness));
        farm->window = engine::GameObject::Create("PlayerHelperWindow")->AddComponent<CountingTipWindow>();
        if (!harness.RunUntil([] {
                return MetaWorld::MapAdapter::Instance() != nullptr &&
                       MetaWorld::MapAdapter::Instance()->IsRestored();
            })) {
            return nullptr;
        }
        // The counting window takes the tips in place of the play screen's own.
        if (MetaWorld::MapPlayerHelper* helper = MetaWorld::MapAdapter::Instance()->PlayerHelper()) {
            helper->SetHelperWindow(farm->window);
        }
        return farm;
    }

    // The farm of a first launch on the harness's data folder: no save file and no saved items, so
    // the scene's StartValuesInitializer sets the game up and places its starter items, as a new
    // player meets the farm. Null when the farm did not load or placed no starter items.
    static std::unique_ptr<Farm> FirstLaunch(engine::test::TestWorld& harness) {
        (void)SaveSystem::SaveSystemCore::RemoveDataFile();
        SaveSystem::SaveSystemAdapter::LoadData();  // what an earlier read of this run cached goes too
        std::unique_ptr<Farm> farm = Load(harness);
        const auto* start = engine::FindObjectOfType<MetaWorld::StartValuesInitializer>();
        if (farm == nullptr || start == nullptr || !start->PlacedStarterItems()) {
            return nullptr;
        }
        return farm;
    }

    [[nodiscard]] MetaWorld::MapAdapter& adapter() const { return *MetaWorld::MapAdapter::Instance(); }
    [[nodiscard]] Map2DragNDrop::Map2dGridManager& grid() const { return *adapter().GridManager(); }
    [[nodiscard]] std::vector<Map2DragNDrop::AreaItemDragNDrop*> Items() const {
        return grid().GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>();
    }
    // The item standing on that cell, or null.
    [[nodiscard]] Map2DragNDrop::AreaItemDragNDrop* ItemOn(engine::Vector2Int cell) const {
        return dynamic_cast<Map2DragNDrop::AreaItemDragNDrop*>(
            grid().FindDragNDropByTile(grid().Matrix()->FindArea(cell, false)));
    }
    // The world centre of that cell.
    [[nodiscard]] engine::Vector3 CellCentre(engine::Vector2Int cell) const {
        return grid().Matrix()->FindArea(cell, false)->WorldPosition();
    }

    // --- Touches, one finger, frame by frame (the harness's frame time)
    void Down(engine::Vector3 world) {
        harness_->input().TouchDown(0, engine::GesturePlayer::ToScreen(world));
        harness_->Step();
    }
    void MoveTo(engine::Vector3 world, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            harness_->input().TouchMove(0, engine::GesturePlayer::ToScreen(world));
            harness_->Step();
        }
    }
    void Up(engine::Vector3 world) {
        harness_->input().TouchUp(0, engine::GesturePlayer::ToScreen(world));
        harness_->Step();
    }
    // The item on `from` picked up, carried to `to` over `seconds` and held there long enough for the
    // follow to catch up, then released.
    void DragCell(engine::Vector2Int from, engine::Vector2Int to, double seconds = 0.5) {
        const engine::Vector3 a = CellCentre(from);
        const engine::Vector3 b = CellCentre(to);
        Down(a);
        const int frames = std::max(1, static_cast<int>(seconds / harness_->frameTime()));
        for (int k = 1; k <= frames; ++k) {
            MoveTo(a + (b - a) * (static_cast<float>(k) / static_cast<float>(frames)));
        }
        MoveTo(b, static_cast<int>(1.0 / harness_->frameTime()));
        Up(b);
    }

    CountingTipWindow* window = nullptr;

  private:
    explicit Farm(engine::test::TestWorld& harness) : harness_(&harness) {}

    engine::test::TestWorld* harness_;
};

}  // namespace hayloft::testing
