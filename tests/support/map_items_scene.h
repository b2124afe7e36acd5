#pragma once

// A small farm of the catalogue's templates for tests of single map items: place records on cells,
// read the kinds on the map.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/save/save_system_adapter.h"
#include "scenes/scene_list.h"
#include "tests/support/map_facade_scene.h"

namespace hayloft::testing {

class MapItemsTest : public engine::test::WorldTest {
  protected:
    void Build(const std::vector<std::string>& rows) {
        MetaWorld::ScriptableAdapter::Init();
        scenes::RegisterAll();
        scene_.emplace(BuildMapFacadeScene(rows));
        Step();
    }
    static std::shared_ptr<SaveSystem::AreaItemData> Record(MetaWorld::ObjectType type, int level) {
        auto record = std::make_shared<SaveSystem::AreaItemData>();
        record->itemType = type;
        record->itemSort = MetaWorld::ObjectSort::None;
        record->level = level;
        return record;
    }
    // An item of that record on its cell, as the given class (null when it is not one).
    template <class T>
    T* Place(std::shared_ptr<SaveSystem::AreaItemData> record, engine::Vector2Int cell,
             const MetaWorld::SpawnPrefs* prefs = nullptr) {
        record->SetGridPosition(cell);
        EXPECT_TRUE(MetaWorld::MapAdapter::InstantiateAreaItemOnSelfGridPosition(record, true, prefs));
        return At<T>(cell);
    }
    template <class T>
    T* At(engine::Vector2Int cell) {
        auto* item = dynamic_cast<Map2DragNDrop::AreaItemDragNDrop*>(
            scene_->grid.grid().FindDragNDropByTile(scene_->grid.Cell(cell.x, cell.y)));
        return item == nullptr ? nullptr : dynamic_cast<T*>(item->GridItem());
    }
    // The kinds on the map, as "Coin.1", sorted.
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (auto* item : scene_->grid.grid().GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
            kinds.push_back(MetaWorld::ToString(item->GridItem()->ItemType()) + "." +
                            std::to_string(item->GridItem()->Level()));
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    void Clear(engine::Vector2Int cell) {
        scene_->grid.grid().DestroyAreaItem({dynamic_cast<Map2DragNDrop::AreaItemDragNDrop*>(
            scene_->grid.grid().FindDragNDropByTile(scene_->grid.Cell(cell.x, cell.y)))});
        Step();
    }

    std::optional<MapFacadeScene> scene_;
};

}  // namespace hayloft::testing
