/*
 * Builds the grid as columns of cell references and answers lookups by index. Until CreateTiles
 * has filled the columns, GetTile finds nothing and returns null. GetListFreeTileAround goes
 * through GetTile, so it needs no test of its own for the grid's edge.
 */
#include "puzzle/board/tile_manager.h"

#include <algorithm>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace InGame {

engine::Ref<TileManager>& TileManager::instance() {
    static engine::PerWorld<engine::Ref<TileManager>> ref;
    return *ref;
}

void TileManager::Awake() {
    if (Instance() == nullptr) {
        instance() = this;
    }
}

void TileManager::CreateTiles(Size size) {
    for (const engine::Ref<engine::GameObject>& old : tilesPrefabs) {
        if (engine::GameObject* object = old.Get()) {
            engine::Destroy(object);
        }
    }
    tilesPrefabs.clear();
    // A negative width counts as 0 and leaves no columns.
    tiles.assign(static_cast<std::size_t>(std::max(size.width, 0)), {});
    size_ = size;
    engine::GameObject* holder = parentTiles.Get();
    for (int x = 0; x < size.width; ++x) {
        auto& column = tiles[static_cast<std::size_t>(x)];
        column.resize(static_cast<std::size_t>(std::max(size.hight, 0)));
        for (int y = 0; y < size.hight; ++y) {
            const engine::Ref<engine::GameObject> cell = engine::Resources::Instantiate(tilePrefab, holder);
            if (!cell) {
                engine::Log::Error("The puzzle has no cell template '" + tilePrefab + "'");
                // The grid stays partly filled. If a grid of 3 by 2 fails at (1, 0), column 0 is
                // complete, column 1 holds two null references and column 2 is empty; GetTile
                // returns null for the last two.
                return;
            }
            cell->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
            tilesPrefabs.push_back(cell);
            auto* tile = cell->GetComponent<TileController>();
            if (tile == nullptr) {
                tile = cell->AddComponent<TileController>();
            }
            column[static_cast<std::size_t>(y)] = tile;
            if (engine::SpriteRenderer* sprite = tile->sRender.Get()) {
                sprite->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
            }
        }
    }
}

TileController* TileManager::GetTile(IntVector2 cell) const {
    if (cell.x < 0 || cell.y < 0 || static_cast<std::size_t>(cell.x) >= tiles.size()) {
        return nullptr;
    }
    const auto& column = tiles[static_cast<std::size_t>(cell.x)];
    // Each column is checked by its own length, because after a failed CreateTiles some can be
    // empty.
    if (static_cast<std::size_t>(cell.y) >= column.size()) {
        return nullptr;
    }
    return column[static_cast<std::size_t>(cell.y)].Get();
}

std::vector<IntVector2> TileManager::GetListFreeTileAround(IntVector2 cell) const {
    std::vector<IntVector2> free;
    // For (0, 0) the steps to (-1, 0) and (0, -1) give null, so at most two neighbours remain.
    for (const IntVector2 step : {IntVector2{1, 0}, IntVector2{-1, 0}, IntVector2{0, 1}, IntVector2{0, -1}}) {
        const IntVector2 next = cell + step;
        const TileController* tile = GetTile(next);
        if (tile != nullptr && tile->State == StateTile::Free) {
            free.push_back(next);
        }
    }
    return free;
}

}  // namespace InGame
