/*
 * Stores tiles by cell, converts between cells and world positions, and draws the tiles a camera
 * can see. Setting a tile asks it at once for its sprite and color, and that stored copy is what
 * the getters and the renderer read. The renderer takes its cells from the Tilemap on its own
 * object, and both its bounds and its draws go through CellToLocal, so they follow the same cell
 * size.
 */
#include "engine/render/tilemap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/detail/quad.h"
#include "engine/render/draw_list.h"

namespace engine {

void Tile::GetTileData(Vector3Int /*position*/, const Tilemap& /*tilemap*/, TileData& data) const {
    data.sprite = sprite;
    data.color = color;
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile) {
    if (!tile) {
        cells_.erase(KeyOf(cell));
        return;
    }
    // Reuses the cell's entry or makes one. The tile has to be stored before RefreshTile runs,
    // which calls through the stored pointer without testing it.
    Cell& stored = cells_[KeyOf(cell)];
    stored.tile = std::move(tile);
    RefreshTile(cell);
}

TileBase* Tilemap::GetTile(Vector3Int cell) const {
    const auto found = cells_.find(KeyOf(cell));
    return found != cells_.end() ? found->second.tile.get() : nullptr;
}

Sprite Tilemap::GetSprite(Vector3Int cell) const {
    const auto found = cells_.find(KeyOf(cell));
    return found != cells_.end() ? found->second.data.sprite : Sprite();
}

Color Tilemap::GetColor(Vector3Int cell) const {
    const auto found = cells_.find(KeyOf(cell));
    return found != cells_.end() ? found->second.data.color : Color::white();
}

void Tilemap::SetColor(Vector3Int cell, Color color) {
    if (const auto found = cells_.find(KeyOf(cell)); found != cells_.end()) {
        found->second.data.color = color;
    }
}

void Tilemap::RefreshTile(Vector3Int cell) {
    if (const auto found = cells_.find(KeyOf(cell)); found != cells_.end()) {
        // Starts from defaults, so a field that GetTileData leaves alone does not keep its earlier
        // value. Replacing the whole data also drops a tint given by SetColor.
        TileData data;
        found->second.tile->GetTileData(cell, *this, data);
        found->second.data = std::move(data);
    }
}

void Tilemap::RefreshAllTiles() {
    // Refreshing while walking the map works because RefreshTile changes the data in place and
    // adds or removes no cell.
    ForEachTile([this](Vector3Int cell, const TileData&) { RefreshTile(cell); });
}

void Tilemap::ClearAllTiles() {
    cells_.clear();
}

std::optional<std::pair<Vector3Int, Vector3Int>> Tilemap::cellBounds() const {
    if (cells_.empty()) {
        return std::nullopt;
    }
    // Starts inside out so that the first cell replaces both corners; the empty case has to return
    // before this. Cells (2, 0, 0) and (-1, 3, 0) give (-1, 0, 0) and (2, 3, 0), both inclusive.
    Vector3Int lo{INT32_MAX, INT32_MAX, INT32_MAX};
    Vector3Int hi{INT32_MIN, INT32_MIN, INT32_MIN};
    ForEachTile([&](Vector3Int c, const TileData&) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    });
    return std::make_pair(lo, hi);
}

Vector3 Tilemap::cellSize() const {
    // Looked up on each call, so a changed Grid size takes effect without refreshing tiles.
    const Grid* grid = gameObject().GetComponentInParent<Grid>(true);
    return grid != nullptr ? grid->cellSize() : Vector3{1.0f, 1.0f, 0.0f};
}

Vector3 Tilemap::CellToLocal(Vector3Int cell) const {
    const Vector3 size = cellSize();
    return {cell.x * size.x, cell.y * size.y, cell.z * size.z};
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return transform().TransformPoint(CellToLocal(cell));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    const Vector3 size = cellSize();
    return transform().TransformPoint(CellToLocal(cell) + Vector3{size.x * 0.5f, size.y * 0.5f, 0.0f});
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    const Vector3 size = cellSize();
    // Rounds down, not toward zero: -0.5 at size 1 is in cell -1, where a plain cast would give 0.
    // A size of 0, the default in z, gives cell 0 instead of a division by zero.
    auto cellOf = [](float v, float s) { return s != 0.0f ? static_cast<int>(std::floor(v / s)) : 0; };
    return {cellOf(local.x, size.x), cellOf(local.y, size.y), cellOf(local.z, size.z)};
}

Rect TilemapRenderer::BoundsFor(const Affine2D& toWorld) const {
    const Tilemap* tilemap = GetComponent<Tilemap>();
    const auto cells = tilemap != nullptr ? tilemap->cellBounds() : std::nullopt;
    if (!cells) {
        return detail::PlaceQuad(toWorld, Rect()).bounds;
    }
    const Vector3 lo = tilemap->CellToLocal(cells->first);
    // The largest cell is inclusive, so its far edge is one cell further in x and y: cells 0 to 2
    // at size 1 span 0 to 3.
    const Vector3 hi = tilemap->CellToLocal(cells->second + Vector3Int{1, 1, 0});
    return detail::PlaceQuad(toWorld, Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y)).bounds;
}

void TilemapRenderer::AppendDraws(DrawList& list, const Affine2D& toWorld) const {
    const Tilemap* tilemap = GetComponent<Tilemap>();
    if (tilemap == nullptr || list.camera() == nullptr) {
        return;
    }
    const Vector3 size = tilemap->cellSize();
    const Rect view = list.camera()->WorldViewBounds();
    tilemap->ForEachTile([&](Vector3Int cell, const TileData& data) {
        if (!data.sprite) {
            return;
        }
        const Vector3 corner = tilemap->CellToLocal(cell);
        // The quad is the whole cell; the sprite's own size and pivot play no part.
        const detail::PlacedQuad quad = detail::PlaceQuad(toWorld, Rect(corner.x, corner.y, size.x, size.y));
        if (!view.Overlaps(quad.bounds)) {
            return;
        }
        DrawCommand command;
        command.name = data.sprite.name;
        command.color = data.color;
        const float depth = detail::PlaceOnScreen(quad, *list.camera(), command);
        list.Add(std::move(command), depth);
    });
}

}  // namespace engine
