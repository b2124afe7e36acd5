#pragma once

// Small farm maps built in code: the cells and the map from rows of characters, the grid manager
// over them, and map items of any footprint made from the game's own item template and put on their
// cells at once, as the map facade puts a restored item. For the tests of the grid, the drag and the
// facade, and for the benchmarks.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "farm_map/cells/map_layout.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "scenes/templates/map_item_templates.h"

namespace hayloft::testing {

// An orthographic camera tagged "MainCamera" at z -10 over that point, showing `halfHeight` world
// units above and below it.
inline engine::Camera* AddTopDownCamera(engine::Vector2 at, float halfHeight) {
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform().SetPosition({at.x, at.y, -10.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(halfHeight);
    return camera;
}

class FixtureGrid {
  public:
    using DragSize = Map2DragNDrop::DragSize;

    // Rows: '#' a cell, '-' a cell that takes no items, '.' no cell; row i is grid y = i and
    // character j grid x = j. Cells are 1 x 1 world units, the cell (0, 0) centred on `origin`; grid
    // y grows downwards. The objects wake at the next frame (or with the first item made).
    explicit FixtureGrid(const std::vector<std::string>& rows, engine::Vector2 origin = {0.0f, 0.0f}) {
        size_t width = 0;
        for (const std::string& row : rows) {
            width = std::max(width, row.size());
        }
        const nlohmann::json asset = {
            {"matrixSize", {width, rows.size()}}, {"origin", {origin.x, origin.y}}, {"rows", rows}};
        layout_ = *MetaWorld::MapLayout::FromJson(asset, "fixture");
        map_ = MetaWorld::BuildMapCells(layout_)->GetComponent<MetaWorld::WorldTilemapMeta>();
        auto* gridObject = engine::GameObject::Create("Map2dGridManager");
        grid_ = gridObject->AddComponent<Map2DragNDrop::Map2dGridManager>();
        grid_->SetMatrix(map_);
        grid_->SetAreas(map_->Tiles());
        holder_ = engine::GameObject::Create("DragNDrops");
        grid_->SetDragNDropsHolder(&holder_->transform());
    }

    [[nodiscard]] Map2DragNDrop::Map2dGridManager& grid() const { return *grid_; }
    [[nodiscard]] MetaWorld::WorldTilemapMeta& map() const { return *map_; }
    [[nodiscard]] MetaWorld::MetaWorldTile* Cell(int x, int y) const { return map_->FindArea({x, y}, false); }
    // The world centre of the cell at that grid position, whether or not there is one.
    [[nodiscard]] engine::Vector3 CellCentre(int x, int y) const { return layout_.CellToWorld({x, y}); }
    // The middle of the whole matrix.
    [[nodiscard]] engine::Vector2 Middle() const {
        const engine::Vector3 first = layout_.CellToWorld({0, 0});
        const engine::Vector3 last =
            layout_.CellToWorld({layout_.matrixSize.x - 1, layout_.matrixSize.y - 1});
        return {(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f};
    }

    // A map item of that footprint and kind, registered with the grid (with those spawn preferences)
    // but on no cell, at the holder.
    Map2DragNDrop::AreaItemDragNDrop* MakeItem(const std::string& name, DragSize size,
                                               MetaWorld::ObjectType type = MetaWorld::ObjectType::Trash,
                                               MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None,
                                               int level = 1,
                                               const MetaWorld::SpawnPrefs* prefs = nullptr) const {
        const std::string templateName = "Fixture " + std::to_string(static_cast<int>(size)) + " " +
                                         MetaWorld::ToString(type) + "." + MetaWorld::ToString(sort) + "." +
                                         std::to_string(level);
        if (!engine::Resources::HasTemplate(templateName)) {
            MetaWorld::MetaObjectItem entry(type, sort, level);
            entry.prefab = templateName;
            entry.sprite = "Trash_1";
            entry.footprint = size;
            engine::Resources::RegisterTemplate(templateName, [entry](engine::GameObject& root) {
                scenes::BuildMapItemTemplate(root, entry);
            });
        }
        engine::GameObject* object = engine::Resources::Instantiate(templateName, holder_).Get();
        object->SetName(name);
        auto* dragNDrop = object->GetComponent<Map2DragNDrop::AreaItemDragNDrop>();
        grid_->AddDragNDrop(*dragNDrop, prefs);
        return dragNDrop;
    }

    // The same, put at once on its main cell (x, y) as a restored item is; null when it found no place.
    Map2DragNDrop::AreaItemDragNDrop* AddItem(const std::string& name, DragSize size, engine::Vector2Int at,
                                              MetaWorld::ObjectType type = MetaWorld::ObjectType::Trash,
                                              MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None,
                                              int level = 1) const {
        Map2DragNDrop::AreaItemDragNDrop* dragNDrop = MakeItem(name, size, type, sort, level);
        return grid_->PutOnGrid(*dragNDrop, at, true) ? dragNDrop : nullptr;
    }

  private:
    MetaWorld::MapLayout layout_;
    MetaWorld::WorldTilemapMeta* map_ = nullptr;
    Map2DragNDrop::Map2dGridManager* grid_ = nullptr;
    engine::GameObject* holder_ = nullptr;
};

}  // namespace hayloft::testing
