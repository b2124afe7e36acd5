/*
 * Turns a map description in JSON into a list of cells, and that list into scene objects. FromJson
 * replaces bad sizes with defaults and skips bad cells, but gives up when the asset is no object
 * or has no array of rows. BuildMapCells then makes one tile per cell in list order, placed by
 * CellToWorld, and hands them all to the map component at the end. Regions and locks stay in the
 * layout and aren't applied to the tiles here.
 */
#include "farm_map/cells/map_layout.h"

#include "engine/core/game_object.h"
#include "engine/math/vector2_int.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"

namespace MetaWorld {
namespace {

// A missing key counts as success and leaves x and y at the caller's defaults. False means the key
// is there but isn't two numbers, and then too nothing is written.
bool ReadPair(const nlohmann::json& asset, const char* key, float& x, float& y) {
    const auto found = asset.find(key);
    if (found == asset.end()) {
        return true;
    }
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number()) {
        return false;
    }
    x = (*found)[0].get<float>();
    y = (*found)[1].get<float>();
    return true;
}

// '7' gives 7 and 'c' gives 12; any other character, capitals included, gives region 0.
int RegionOf(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return 10 + (c - 'a');
    }
    return 0;
}

}  // namespace

std::optional<MapLayout> MapLayout::FromJson(const nlohmann::json& asset, const std::string& assetName) {
    auto warn = [&](const std::string& what) { engine::Log::Warning("Map \"" + assetName + "\": " + what); };
    if (!asset.is_object()) {
        engine::Log::Error("Map \"" + assetName + "\" is not an object");
        return std::nullopt;
    }
    MapLayout layout;
    float sizeX = 30.0f;
    float sizeY = 30.0f;
    if (!ReadPair(asset, "matrixSize", sizeX, sizeY) || sizeX < 1.0f || sizeY < 1.0f) {
        warn("bad matrixSize; 30 x 30 is used");
        // Both are set again because a pair that was read correctly but is too small has already
        // overwritten them.
        sizeX = sizeY = 30.0f;
    }
    // Fractions are cut off, so 12.9 becomes 12; the test for at least 1 above keeps the result
    // from being 0.
    layout.matrixSize = {static_cast<int>(sizeX), static_cast<int>(sizeY)};
    if (!ReadPair(asset, "cellSize", layout.cellSize.x, layout.cellSize.y) || layout.cellSize.x <= 0.0f ||
        layout.cellSize.y <= 0.0f) {
        warn("bad cellSize; 1 x 1 is used");
        layout.cellSize = {1.0f, 1.0f};
    }
    if (!ReadPair(asset, "origin", layout.origin.x, layout.origin.y)) {
        warn("bad origin; (0, 0) is used");
        layout.origin = {};
    }
    const auto rows = asset.find("rows");
    // Unlike the sizes, rows have no default, so the whole map fails without them.
    if (rows == asset.end() || !rows->is_array()) {
        engine::Log::Error("Map \"" + assetName + "\" has no rows of cells");
        return std::nullopt;
    }
    const auto regions = asset.find("regions");
    // Regions that aren't an array are ignored without a warning, and every cell falls into region
    // 0.
    const bool hasRegions = regions != asset.end() && regions->is_array();
    for (int y = 0; y < static_cast<int>(rows->size()); ++y) {
        const nlohmann::json& row = (*rows)[static_cast<size_t>(y)];
        if (y >= layout.matrixSize.y || !row.is_string()) {
            warn("row " + std::to_string(y) + " is outside the matrix or not text; skipped");
            continue;
        }
        const std::string text = row.get<std::string>();
        std::string regionText;
        if (hasRegions && y < static_cast<int>(regions->size()) &&
            (*regions)[static_cast<size_t>(y)].is_string()) {
            regionText = (*regions)[static_cast<size_t>(y)].get<std::string>();
        }
        for (int x = 0; x < static_cast<int>(text.size()); ++x) {
            const char c = text[static_cast<size_t>(x)];
            // Tested before the width, so dots beyond the matrix pass without a warning.
            if (c == '.') {
                continue;
            }
            if ((c != '#' && c != '-') || x >= layout.matrixSize.x) {
                warn("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") '" + std::string(1, c) +
                     "' is unknown or outside the matrix; skipped");
                continue;
            }
            MapCell cell;
            // The count before the push is the cell's place in the list, so gaps take no number.
            // Rows "#.-" and ".#" give 0 at (0, 0), 1 at (2, 0) and 2 at (1, 1).
            cell.index = static_cast<int>(layout.cells.size());
            cell.position = {x, y};
            cell.interactable = c == '#';
            cell.isPositionInChess = (x + y) % 2 == 1;
            // A region text shorter than its row leaves the remaining cells in region 0.
            cell.region =
                x < static_cast<int>(regionText.size()) ? RegionOf(regionText[static_cast<size_t>(x)]) : 0;
            layout.cells.push_back(cell);
        }
    }
    if (const auto locks = asset.find("locks"); locks != asset.end() && locks->is_array()) {
        layout.locks = *locks;
    }
    return layout;
}

engine::Vector3 MapLayout::CellToWorld(engine::Vector2Int position) const {
    // Grid y grows downwards while world y grows upwards, hence the minus. With origin (0, 0) and
    // cells of 1 x 0.5, cell (3, 2) lies at (3, -1).
    return {origin.x + static_cast<float>(position.x) * cellSize.x,
            origin.y - static_cast<float>(position.y) * cellSize.y, 0.0f};
}

engine::GameObject* BuildMapCells(const MapLayout& layout, engine::GameObject* parent) {
    engine::GameObject* mapObject = engine::GameObject::Create("WorldTilemapMeta", parent);
    auto* map = mapObject->AddComponent<WorldTilemapMeta>();
    map->SetMatrixSize(layout.matrixSize);

    std::vector<MetaWorldTile*> tiles;
    tiles.reserve(layout.cells.size());
    for (const MapCell& cell : layout.cells) {
        engine::GameObject* object = engine::GameObject::Create("Tile", mapObject);
        object->SetTag(WorldTilemapMeta::GridItemTag);
        object->transform().SetPosition(layout.CellToWorld(cell.position));
        auto* tile = object->AddComponent<MetaWorldTile>();
        // The index given here is also the tile's place in the tiles list, as both follow the
        // order of the cells.
        tile->Setup(cell.index, cell.position, cell.interactable, cell.isPositionInChess);
        tile->Rename(engine::ToString(cell.position));
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        collider->SetSize(layout.cellSize);
        // The collider exists on every cell but is switched off where the cell isn't interactable.
        collider->SetEnabled(cell.interactable);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite(cell.interactable ? "cell" : "cell_locked", layout.cellSize));
        sprite->SetSortingLayerName("Ground");
        // Cells further down or further left get a higher order and draw over their neighbours. In
        // a matrix 30 wide, (0, 0) gets 30, (1, 0) gets 29 and (0, 1) gets 31.
        sprite->SetSortingOrder(cell.position.y + layout.matrixSize.x - cell.position.x);
        tiles.push_back(tile);
    }
    map->SetTiles(tiles);
    return mapObject;
}

}  // namespace MetaWorld
