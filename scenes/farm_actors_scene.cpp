#include "scenes/farm_actors_scene.h"

#include <vector>

#include "engine/core/game_object.h"
#include "farm_actors/baskets/baskets_manager.h"
#include "farm_actors/chests/chests_manager.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_manager.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_actors/dogs/dogs_search_resource_manager.h"
#include "farm_actors/pathfinding/grid_creator.h"
#include "farm_actors/pathfinding/grid_manager.h"
#include "farm_actors/pathfinding/iso_node.h"
#include "farm_actors/trees/items_manager.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/data/scriptable_adapter.h"

namespace scenes {
namespace {

// The grid's node list row by row over the whole matrix, an empty entry where the map has no cell,
// so that each node's place matches its cell's neighbours.
void AddPathGrid(MetaWorld::WorldTilemapMeta& map) {
    const engine::Vector2Int size = map.MatrixSize();
    std::vector<engine::Ref<Scripts::Tiles::NodeBase>> nodes(static_cast<size_t>(size.x * size.y));
    for (MetaWorld::MetaWorldTile* cell : map.Tiles()) {
        const engine::Vector2Int at = cell->PositionOnTilemap();
        auto* node = cell->gameObject().AddComponent<Pathfinding::Scripts::Tiles::IsoNode>();
        node->SetWalkable(cell->Interactable());
        if (at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y) {
            nodes[static_cast<size_t>(at.y * size.x + at.x)] = node;
        }
    }
    engine::GameObject* gridObject = engine::GameObject::Create("PathGrid");
    auto* creator = gridObject->AddComponent<Pathfinding::Scripts::Grid::GridCreator>();
    creator->SetGridWidth(size.x);
    creator->SetNodes(std::move(nodes));
    gridObject->AddComponent<Pathfinding::Scripts::Grid::GridManager>()->SetGrid(creator);
}

}  // namespace

void AddFarmActors(MetaWorld::WorldTilemapMeta& map) {
    AddPathGrid(map);
    engine::GameObject::Create("ItemsManager")->AddComponent<MetaWorld::ItemsManager>();

    engine::GameObject* dogs = engine::GameObject::Create("DogsManager");
    auto* registry = dogs->AddComponent<MetaWorld::DogsManager>();
    registry->SetDogsHolder(&engine::GameObject::Create("Dogs")->transform());
    dogs->AddComponent<MetaWorld::DogsSearchResourceManager>();

    auto* houses =
        engine::GameObject::Create("DogsHouseManager")->AddComponent<MetaWorld::DogsHouseManager>();
    const DebugUtility::DebugUtilitySettings* debug = MetaWorld::ScriptableAdapter::DebugSettings();
    houses->SetDebugKeys(debug != nullptr && debug->debugGameObject);
    // Its editor list is empty: the first launch's baskets come with the starter items.
    engine::GameObject::Create("BasketsManager")->AddComponent<MetaWorld::BasketsManager>();
    engine::GameObject::Create("CooldownManager")->AddComponent<MetaWorld::CooldownManager>();
    // The chests won in puzzle levels, once the saved items are back.
    engine::GameObject::Create("ChestsManager")->AddComponent<MetaWorld::ChestsManager>();
}

}  // namespace scenes
