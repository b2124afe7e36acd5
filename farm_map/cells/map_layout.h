#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace MetaWorld {

class WorldTilemapMeta;

// The farm's grid of cells as the scene data gives it.
//
// JSON (e.g. "Maps/MergeMainScene"):
// {
//   "matrixSize": [30, 30],            cells per row and column
//   "cellSize": [1.0, 1.0],            world units; grid x grows to the right, grid y downwards
//   "origin": [0.0, 0.0],              world position of the cell (0, 0)
//   "rows": [ "..####..", ... ],       row i is grid y = i, character j grid x = j:
//                                      '#' a cell, '-' a cell that is not interactable, '.' no cell
//   "regions": [ "00001111", ... ],    optional, the same shape: the region of each cell, one
//                                      character (0-9, then a-z for 10-35); '.' or missing: 0
//   "locks": [ { ... } ]               optional: the locked areas, read by the regions' loader
// }
// Cells are numbered in row order. Bad rows or characters are logged and read as no cell.
struct MapCell {
    int index = 0;
    engine::Vector2Int position;
    bool interactable = true;
    bool isPositionInChess = false;  // (x + y) odd
    int region = 0;
};

struct MapLayout {
    [[nodiscard]] static std::optional<MapLayout> FromJson(const nlohmann::json& asset,
                                                           const std::string& assetName);
    [[nodiscard]] engine::Vector3 CellToWorld(engine::Vector2Int position) const;

    engine::Vector2Int matrixSize{30, 30};
    engine::Vector2 cellSize{1.0f, 1.0f};
    engine::Vector2 origin;
    std::vector<MapCell> cells;
    nlohmann::json locks = nlohmann::json::array();  // kept for the regions
};

// Makes the map object (with its WorldTilemapMeta) and one object per cell under it: the cell, a box
// collider of the cell's size, the sprite "cell" (or "cell_locked" for a cell that is not
// interactable) on the sorting layer "Ground", and the tag "MatrixItem". Returns the map object.
engine::GameObject* BuildMapCells(const MapLayout& layout, engine::GameObject* parent = nullptr);

}  // namespace MetaWorld
