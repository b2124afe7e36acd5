#include "scenes/merge_main_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "farm_map/cells/map_layout.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/facade/map_player_helper.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/merge_vfx.h"

namespace scenes {
namespace {

constexpr const char* kMapAsset = "Maps/MergeMainScene";
constexpr float kCameraMargin = 1.0f;  // world units around the map

constexpr engine::Vector2Int kSpawnArea{18, 23};  // where a placement by grid position falls back to

engine::GameObject* AddCamera(const MetaWorld::MapLayout& layout) {
    const engine::Vector3 first = layout.CellToWorld({0, 0});
    const engine::Vector3 last = layout.CellToWorld({layout.matrixSize.x - 1, layout.matrixSize.y - 1});
    const float width = std::abs(last.x - first.x) + layout.cellSize.x + 2.0f * kCameraMargin;
    const float height = std::abs(last.y - first.y) + layout.cellSize.y + 2.0f * kCameraMargin;
    const float aspect = static_cast<float>(std::max(engine::Screen::width(), 1)) /
                         static_cast<float>(std::max(engine::Screen::height(), 1));

    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f, -10.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(std::max(height, width / aspect) / 2.0f);
    return object;
}

// The placement engine over the map's cells and the map facade with its room checks. New items
// appear in the middle of the view before they are put on a cell.
void AddGridAndFacade(MetaWorld::WorldTilemapMeta& map, engine::GameObject& camera) {
    auto* grid =
        engine::GameObject::Create("Map2dGridManager")->AddComponent<Map2DragNDrop::Map2dGridManager>();
    grid->SetMatrix(&map);
    grid->SetAreas(map.Tiles());
    grid->SetDragNDropsHolder(&engine::GameObject::Create("DragNDrops")->transform());
    grid->SetSpawnArea(map.FindArea(kSpawnArea, false));

    engine::GameObject* facade = engine::GameObject::Create("MapAdapter");
    auto* helper = facade->AddComponent<MetaWorld::MapPlayerHelper>();
    auto* adapter = facade->AddComponent<MetaWorld::MapAdapter>();
    adapter->SetGridManager(grid);
    adapter->SetPlayerHelper(helper);
    engine::GameObject* spawnPoint = engine::GameObject::Create("SpawnAreaItemPoint", &camera);
    spawnPoint->transform().SetLocalPosition({0.0f, 0.0f, -camera.transform().position().z});
    adapter->SetSpawnAreaItemPoint(&spawnPoint->transform());
    adapter->SetDoubleTapTipPrefab("DoubleTapTip");
    adapter->SetVisuallySelectPrefab("VisuallySelectStroke");
}

}  // namespace

void SetSortingLayers() {
    engine::SortingLayers::SetLayers({"Ground", "Default", "Items", "UI"});
}

void BuildMergeMainScene() {
    SetSortingLayers();
    const auto asset = engine::Resources::LoadJson(kMapAsset);
    const auto layout = asset ? MetaWorld::MapLayout::FromJson(*asset, kMapAsset) : std::nullopt;
    if (!layout) {
        engine::Log::Error("The farm's map \"Maps/MergeMainScene\" is missing; the farm has no cells");
        return;
    }
    engine::GameObject* mapObject = MetaWorld::BuildMapCells(*layout);

    // The tutorial's darkness over the whole map, hidden until a step spotlights items.
    engine::GameObject* darkness = engine::GameObject::Create("DarknessMap", mapObject);
    const engine::Vector3 first = layout->CellToWorld({0, 0});
    const engine::Vector3 last = layout->CellToWorld({layout->matrixSize.x - 1, layout->matrixSize.y - 1});
    darkness->transform().SetPosition({(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f, 0.0f});
    auto* overlay = darkness->AddComponent<engine::SpriteRenderer>();
    overlay->SetSprite(engine::Sprite("darkness", {std::abs(last.x - first.x) + layout->cellSize.x,
                                                   std::abs(last.y - first.y) + layout->cellSize.y}));
    overlay->SetSortingLayerName("Items");
    overlay->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    overlay->SetEnabled(false);
    mapObject->GetComponent<MetaWorld::WorldTilemapMeta>()->SetDarknessMapSpriteRenderer(overlay);

    engine::GameObject::Create("MergeVFX")
        ->AddComponent<MetaWorld::MergeSystem::MergeVFX>()
        ->SetPrefab("MergeVFXItem");
    engine::GameObject* camera = AddCamera(*layout);
    AddGridAndFacade(*mapObject->GetComponent<MetaWorld::WorldTilemapMeta>(), *camera);
}

}  // namespace scenes
