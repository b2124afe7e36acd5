#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3_int.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Tilemap;

// What a tile shows in a cell.
struct TileData {
    Sprite sprite;
    Color color = Color::white();
};

// A tile asset, shared by every cell that holds it. Subclasses decide what a cell shows.
class TileBase {
  public:
    virtual ~TileBase() = default;
    virtual void GetTileData(Vector3Int position, const Tilemap& tilemap, TileData& data) const = 0;
};

// A tile that shows one sprite in one colour.
class Tile final : public TileBase {
  public:
    Tile() = default;
    explicit Tile(Sprite tileSprite, Color tileColor = Color::white())
        : sprite(std::move(tileSprite)), color(tileColor) {}
    void GetTileData(Vector3Int position, const Tilemap& tilemap, TileData& data) const override;

    Sprite sprite;
    Color color = Color::white();
};

// The cell layout of the tilemaps below it: rectangular cells of `cellSize` world units at scale 1.
class Grid final : public Component {
  public:
    [[nodiscard]] Vector3 cellSize() const { return cellSize_; }
    void SetCellSize(Vector3 size) { cellSize_ = size; }

  private:
    Vector3 cellSize_{1.0f, 1.0f, 0.0f};
};

// Tiles by cell. Cell (x, y) covers [x, x+1) x [y, y+1) cells of its Grid (the nearest among its
// object and parents; 1 x 1 without one), placed by its own object's transform. A tile's data is
// asked for when the tile is set or refreshed. A TilemapRenderer on the same object draws it.
class Tilemap final : public Component {
  public:
    void SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile);
    [[nodiscard]] TileBase* GetTile(Vector3Int cell) const;
    [[nodiscard]] bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    [[nodiscard]] Sprite GetSprite(Vector3Int cell) const;
    [[nodiscard]] Color GetColor(Vector3Int cell) const;
    // Tints one cell until its tile is set again; nothing without a tile.
    void SetColor(Vector3Int cell, Color color);
    void RefreshTile(Vector3Int cell);
    void RefreshAllTiles();
    void ClearAllTiles();
    [[nodiscard]] int GetUsedTilesCount() const { return static_cast<int>(cells_.size()); }
    // The smallest and largest cells that hold a tile; empty without tiles.
    [[nodiscard]] std::optional<std::pair<Vector3Int, Vector3Int>> cellBounds() const;

    // --- Cells and the world
    [[nodiscard]] Vector3 cellSize() const;
    // The cell's lower-left corner.
    [[nodiscard]] Vector3 CellToWorld(Vector3Int cell) const;
    [[nodiscard]] Vector3 GetCellCenterWorld(Vector3Int cell) const;
    [[nodiscard]] Vector3Int WorldToCell(Vector3 world) const;
    [[nodiscard]] Vector3 CellToLocal(Vector3Int cell) const;

    // Calls f(cell, data) for every tile, by z, then y, then x.
    template <class F>
    void ForEachTile(F&& f) const {
        for (const auto& [key, cell] : cells_) {
            f(Vector3Int{std::get<2>(key), std::get<1>(key), std::get<0>(key)}, cell.data);
        }
    }

  private:
    using Key = std::tuple<int, int, int>;  // z, y, x
    struct Cell {
        std::shared_ptr<TileBase> tile;
        TileData data;
    };
    static Key KeyOf(Vector3Int c) { return {c.z, c.y, c.x}; }

    std::map<Key, Cell> cells_;
};

// Draws the tiles of the Tilemap on its object, each cell's sprite over the cell.
class TilemapRenderer final : public Renderer {
  private:
    [[nodiscard]] Rect BoundsFor(const Affine2D& toWorld) const override;
    void AppendDraws(DrawList& list, const Affine2D& toWorld) const override;
};

}  // namespace engine
