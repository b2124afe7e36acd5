/*
 * Finds map cells by grid position, computes drawing orders and darkens the map behind chosen
 * items. SetTiles builds the position index that both cell searches read. DarknessMapShow
 * remembers the items, raises the shared base order and starts a fade that FixedUpdate carries on;
 * DarknessMapHide lowers the order and fades back. Size and base order are kept per world rather
 * than per map, so static callers get a drawing order even without a map. The matrix size must be
 * set before Awake, which publishes it.
 */
#include "farm_map/cells/world_tilemap_meta.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/regions/world_areas.h"

namespace MetaWorld {
namespace {

long long Key(engine::Vector2Int position) {
    // x fills the upper 32 bits and y the lower: (2, 3) gives 2 * 4294967296 + 3 = 8589934595. The
    // unsigned cast keeps the sign bits of a negative y from spreading into the x half.
    return (static_cast<long long>(position.x) << 32) ^ static_cast<unsigned int>(position.y);
}

engine::PerWorld<engine::Ref<WorldTilemapMeta>> g_instance;

int PlainOrder(engine::Vector2Int position) {
    // A larger y or a smaller x is drawn further in front. With a width of 30, cell (4, 10) gets
    // 10 + 30 - 4 = 36.
    return position.y + WorldTilemapMeta::StaticSize().x - position.x;
}

}  // namespace

WorldTilemapMeta* WorldTilemapMeta::Instance() {
    return g_instance->Get();
}

void WorldTilemapMeta::Awake() {
    // The first map to wake stays the instance while its reference holds, but the shared size is
    // overwritten by each map that wakes.
    if (!*g_instance) {
        *g_instance = this;
    }
    *staticSize_ = matrixSize_;
}

int WorldTilemapMeta::SortingOrderAt(engine::Vector2Int gridPosition) {
    if (const WorldTilemapMeta* map = Instance()) {
        return map->GetSortingOrder(gridPosition);
    }
    // Without a map there is no remembered set to test, so the base order applies to any position.
    return PlainOrder(gridPosition) + *baseSortingOrder_;
}

void WorldTilemapMeta::SetHandHelpers(engine::Component* dragNDrop, engine::Component* doubleTap,
                                      engine::Component* singleTap) {
    dragNDropHandHelper_ = dragNDrop;
    doubleTapHandHelper_ = doubleTap;
    singleTapHandHelper_ = singleTap;
}

void WorldTilemapMeta::SetTiles(const std::vector<MetaWorldTile*>& tiles) {
    tiles_.clear();
    firstTileAt_.clear();
    for (MetaWorldTile* tile : tiles) {
        if (tile == nullptr) {
            continue;
        }
        // try_emplace keeps the first cell when two share a position. The index is taken before
        // the append and counts only stored cells, so with the input null, A, B cell A gets 0 and
        // B gets 1.
        firstTileAt_.try_emplace(Key(tile->PositionOnTilemap()), tiles_.size());
        tiles_.emplace_back(tile);
    }
}

std::vector<MetaWorldTile*> WorldTilemapMeta::Tiles() const {
    std::vector<MetaWorldTile*> tiles;
    tiles.reserve(tiles_.size());
    for (const auto& ref : tiles_) {
        if (MetaWorldTile* tile = ref.Get()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

int WorldTilemapMeta::GetSortingOrder(engine::Vector2Int gridPosition) const {
    // Before the first spotlight there is no set and any position takes the base order. An empty
    // set is different: it lifts nothing.
    bool lifted = !visuallySelectedItems_.has_value();
    if (!lifted) {
        lifted =
            std::any_of(visuallySelectedItems_->begin(), visuallySelectedItems_->end(), [&](const auto& ref) {
                const IGridItem* item = ref.Get();
                return item != nullptr && item->HoldPosition().gridPosition == gridPosition;
            });
    }
    return PlainOrder(gridPosition) + (lifted ? *baseSortingOrder_ : 0);
}

engine::Vector2Int WorldTilemapMeta::CheckPosition(engine::Vector2Int position) const {
    // The inner max keeps the upper bound at 0 for an empty matrix, since clamp is undefined when
    // the upper bound is below the lower. In a 30 x 30 map (-2, 35) becomes (0, 29).
    return {std::clamp(position.x, 0, std::max(matrixSize_.x - 1, 0)),
            std::clamp(position.y, 0, std::max(matrixSize_.y - 1, 0))};
}

MetaWorldTile* WorldTilemapMeta::GetAreaByGridPosition(engine::Vector2Int gridPosition,
                                                       bool interactableOnly) const {
    // A position off the map is answered with the nearest edge cell; use FindArea where off the
    // map must mean no cell.
    const engine::Vector2Int position = CheckPosition(gridPosition);
    MetaWorldTile* tile = nullptr;
    if (const auto found = firstTileAt_.find(Key(position)); found != firstTileAt_.end()) {
        tile = tiles_[found->second].Get();
    }
    if (tile == nullptr) {
        engine::Log::Error("Can't find area by grid position: (" + std::to_string(position.x) + ", " +
                           std::to_string(position.y) + ")");
        return nullptr;
    }
    if (interactableOnly && !tile->Interactable()) {
        return nullptr;
    }
    return tile;
}

MetaWorldTile* WorldTilemapMeta::FindArea(engine::Vector2Int gridPosition, bool interactableOnly) const {
    // The index alone would not do: SetTiles also accepts cells that lie outside the matrix.
    if (gridPosition.x < 0 || gridPosition.y < 0 || gridPosition.x >= matrixSize_.x ||
        gridPosition.y >= matrixSize_.y) {
        return nullptr;
    }
    const auto found = firstTileAt_.find(Key(gridPosition));
    MetaWorldTile* tile = found == firstTileAt_.end() ? nullptr : tiles_[found->second].Get();
    if (tile == nullptr || (interactableOnly && !tile->Interactable())) {
        return nullptr;
    }
    return tile;
}

MetaWorldTile* WorldTilemapMeta::GetAreaByGridPosition(int x, int y) const {
    return GetAreaByGridPosition({x, y}, true);
}

void WorldTilemapMeta::SetGridManager(Map2DragNDrop::Map2dGridManager* grid) {
    gridManager_ = grid == nullptr ? nullptr : &grid->gameObject();
}

Map2DragNDrop::Map2dGridManager* WorldTilemapMeta::GridManager() const {
    const engine::GameObject* object = gridManager_.Get();
    return object == nullptr ? nullptr : object->GetComponent<Map2DragNDrop::Map2dGridManager>();
}

WorldAreas* WorldTilemapMeta::VirtualAreas() const {
    const engine::GameObject* object = worldAreas_.Get();
    WorldAreas* regions = object == nullptr ? nullptr : object->GetComponent<WorldAreas>();
    // The search is repeated when the kept object is gone or no longer carries a registry, and as
    // long as none has been found.
    if (regions == nullptr) {
        regions = engine::FindObjectOfType<WorldAreas>();
        worldAreas_ = regions == nullptr ? nullptr : &regions->gameObject();
    }
    return regions;
}

std::vector<IGridItem*> WorldTilemapMeta::AllItems() const {
    std::vector<IGridItem*> items;
    if (const Map2DragNDrop::Map2dGridManager* grid = GridManager()) {
        for (Map2DragNDrop::AreaItemDragNDrop* dragNDrop :
             grid->GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
            if (GridItem* item = dragNDrop->GridItem()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void WorldTilemapMeta::RefreshSortingOrders(const std::vector<IGridItem*>* items) const {
    Map2DragNDrop::Map2dGridManager* grid = GridManager();
    if (grid == nullptr) {
        return;
    }
    // Null stands for all registered items; an empty list is passed on as an empty list.
    if (items == nullptr) {
        grid->UpdateGridItemsSortingOrder();
        return;
    }
    std::vector<Map2DragNDrop::AreaItemDragNDrop*> dragNDrops;
    for (IGridItem* item : *items) {
        // Null entries, items of another class and items without the drag component drop out here.
        auto* gridItem = dynamic_cast<GridItem*>(item);
        if (auto* dragNDrop =
                gridItem == nullptr ? nullptr : gridItem->GetComponent<Map2DragNDrop::AreaItemDragNDrop>()) {
            dragNDrops.push_back(dragNDrop);
        }
    }
    grid->UpdateGridItemsSortingOrder(&dragNDrops);
}

void WorldTilemapMeta::DarknessMapShow() {
    const std::vector<IGridItem*> items = AllItems();
    // This replaces the remembered set, with an empty one if there is no placement engine or it
    // has no items.
    DarknessMapShow(&items);
}

void WorldTilemapMeta::DarknessMapShow(const std::vector<IGridItem*>* items) {
    if (items != nullptr) {
        std::vector<engine::Ref<IGridItem>> remembered;
        for (IGridItem* item : *items) {
            if (item != nullptr) {
                remembered.emplace_back(item);
            }
        }
        visuallySelectedItems_ = std::move(remembered);
    }
    if (engine::SpriteRenderer* overlay = darknessMapSpriteRenderer_.Get()) {
        // With the default 200 the overlay sits at 199. In a 30 x 30 map plain orders run from 1
        // at (29, 0) to 59 at (0, 29), below it, while spotlighted cells get 201 to 259, above it.
        // A map large enough for plain orders to reach 199 needs a larger offset.
        overlay->SetSortingOrder(addSoritnOrder_ - 1);
        overlay->SetEnabled(true);
    }
    fadeTarget_ = darknessValue_;
    fading_ = true;
    *baseSortingOrder_ = addSoritnOrder_;
    // Runs after the base order is raised, because orders computed earlier would lack the offset.
    // The set is absent only when null was passed before any spotlight.
    if (visuallySelectedItems_) {
        std::vector<IGridItem*> remembered;
        for (const auto& ref : *visuallySelectedItems_) {
            if (IGridItem* item = ref.Get()) {
                remembered.push_back(item);
            }
        }
        RefreshSortingOrders(&remembered);
    }
}

void WorldTilemapMeta::DarknessMapHide() {
    fadeTarget_ = 0.0f;
    fading_ = true;
    *baseSortingOrder_ = 0;
    // The base order is already 0 here, so although the remembered set stays, it no longer changes
    // any order.
    RefreshSortingOrders(nullptr);
}

float WorldTilemapMeta::DarknessAlpha() const {
    const engine::SpriteRenderer* overlay = darknessMapSpriteRenderer_.Get();
    return overlay == nullptr ? 0.0f : overlay->color().a;
}

// The overlay's fade runs on fixed steps, as the kit's sprite fade does.
void WorldTilemapMeta::FixedUpdate() {
    engine::SpriteRenderer* overlay = darknessMapSpriteRenderer_.Get();
    if (!fading_ || overlay == nullptr) {
        return;
    }
    engine::Color color = overlay->color();
    const float step = fadeSpeed_ * engine::Time::deltaTime();
    // The step is cut off at the target, so alpha lands exactly on it and the equality test below
    // can end the fade. With steps of 0.02 s, going from 0 to 0.41 at speed 1 takes about 21
    // steps, the last one shortened.
    color.a =
        color.a < fadeTarget_ ? std::min(color.a + step, fadeTarget_) : std::max(color.a - step, fadeTarget_);
    overlay->SetColor(color);
    if (color.a == fadeTarget_) {
        fading_ = false;
        // After a finished show the overlay must stay enabled; it is switched off only once it has
        // faded to nothing.
        if (fadeTarget_ <= 0.0f) {
            overlay->SetEnabled(false);
        }
    }
}

void WorldTilemapMeta::LockFreeMapCells() {
    // Each call starts a new list, so unlock before locking again: cells locked earlier are no
    // longer interactable and would not be collected a second time.
    lockedTiles_.clear();
    for (MetaWorldTile* tile : Tiles()) {
        // Cells that were already closed are not remembered, so the later unlock does not open
        // them.
        if (tile->Interactable() && !tile->IsOccupied() && !tile->IsLocked()) {
            lockedTiles_.emplace_back(tile);
            tile->SetInteractable(false);
        }
    }
}

void WorldTilemapMeta::UnlockLockedMapCells() {
    for (const auto& ref : lockedTiles_) {
        if (MetaWorldTile* tile = ref.Get()) {
            tile->SetInteractable(true);
        }
    }
}

}  // namespace MetaWorld
