// The read-only searches of the grid manager: the merge group under a dragged item, the item under
// it, and a cell next to a grid position. None of them changes a cell or an item.

#include <algorithm>

#include "engine/platform/log.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"

namespace Map2DragNDrop {

using MetaWorld::MetaWorldTile;

namespace {

// Upper bound on the cells FindMerge takes from its stack. When it is reached the search ends and
// returns the items found so far.
constexpr int kMaxFloodPops = 500000;

// The upper bounds are exclusive: a size of 10 by 8 accepts x from 0 to 9 and y from 0 to 7.
// Without a matrix no position is inside, so the searches that use this find nothing.
bool InsideMatrix(const MetaWorld::WorldTilemapMeta* matrix, engine::Vector2Int position) {
    if (matrix == nullptr) {
        return false;
    }
    const engine::Vector2Int size = matrix->MatrixSize();
    return position.x >= 0 && position.y >= 0 && position.x < size.x && position.y < size.y;
}

}  // namespace

// A flood fill over items. It starts at the given cell, and each matching item adds the neighbours
// of all its cells to the stack. The group is thus made of items that touch side by side, in the
// order they were found, without the dragged item itself.
std::vector<AreaItemDragNDrop*> Map2dGridManager::FindMerge(const AreaItemDragNDrop& focusDragNDrop,
                                                            MetaWorldTile* metaWorldTileDefault) const {
    std::vector<AreaItemDragNDrop*> result;
    if (metaWorldTileDefault == nullptr) {
        return result;
    }
    const MetaWorld::WorldTilemapMeta* matrix = Matrix();
    std::vector<engine::Vector2Int> stack{metaWorldTileDefault->PositionOnTilemap()};
    for (int pops = 0; !stack.empty() && pops < kMaxFloodPops; ++pops) {
        // The cell pushed last is taken first, so the fill runs depth first. This affects the
        // order of the result.
        const engine::Vector2Int position = stack.back();
        stack.pop_back();
        if (!InsideMatrix(matrix, position)) {
            continue;
        }
        MetaWorldTile* cell = CellAt(position, true);
        Map2dDragNDrop* found = FindDragNDropByTile(cell);
        // The fill does not spread from a cell without a draggable or from the dragged item, so
        // such cells separate groups.
        if (found == nullptr || found->Id() == focusDragNDrop.Id()) {
            continue;
        }
        auto* item = dynamic_cast<AreaItemDragNDrop*>(found);
        if (item == nullptr) {
            engine::Log::Error("Failed to cast dragNDrop to AreaItemDragNDrop ");
            continue;
        }
        // The test for items already found is what brings the fill to an end: an item spreads
        // once, although its neighbours and its own further cells lead back to it many times.
        if (std::find(result.begin(), result.end(), item) != result.end() ||
            !item->EqualsSort(focusDragNDrop)) {
            continue;
        }
        result.push_back(item);
        // From the item's main cell: laid from a further cell the footprint would reach cells the
        // item does not cover.
        MetaWorldTile* main = cell->IsInQueue() != nullptr ? cell->IsInQueue() : cell;
        for (const MetaWorldTile* k : GetQueue(main, item->Size(), false, false)) {
            const engine::Vector2Int p = k->PositionOnTilemap();
            // Only the four sides count, not the diagonals. A single-cell item at (3, 4) adds (3,
            // 5), (3, 3), (4, 4) and (2, 4). Positions off the map are pushed as well and dropped
            // when they are taken from the stack.
            stack.push_back({p.x, p.y + 1});
            stack.push_back({p.x, p.y - 1});
            stack.push_back({p.x + 1, p.y});
            stack.push_back({p.x - 1, p.y});
        }
    }
    return result;
}

std::pair<AreaItemDragNDrop*, MetaWorldTile*> Map2dGridManager::IsUnderAreaAnItem(
    const AreaItemDragNDrop& dragNDrop) const {
    const ContactPoint* contact = dragNDrop.ContactPoint();
    const MetaWorld::GridItem* item = dragNDrop.GridItem();
    if (contact == nullptr || item == nullptr) {
        return {nullptr, nullptr};
    }
    // The corners are tried in order, and the first one over a matching item decides, even if a
    // later corner lies over another.
    for (const engine::Vector2 corner : contact->PointsV2()) {
        MetaWorldTile* cell = FindAreaByWorldPosition(corner, false);
        AreaItemDragNDrop* other =
            cell == nullptr ? nullptr : IsUnderAreaAnItem(dragNDrop.Level(), item->ItemType(), cell);
        // The dragged item may still hold the cells it was lifted from, so finding it under its
        // own corner does not count.
        if (other == nullptr || other->Id() == dragNDrop.Id()) {
            continue;
        }
        const ContactPoint* otherContact = other->ContactPoint();
        const std::vector<engine::Vector2> otherCorners =
            otherContact == nullptr ? std::vector<engine::Vector2>{} : otherContact->PointsV2();
        // The returned cell is the one under the other item's first corner, not the one under the
        // dragged item. It can be null while the item is set, so callers have to test both halves
        // of the pair.
        cell = otherCorners.empty() ? nullptr : FindAreaByWorldPosition(otherCorners.front(), false);
        return {other, cell};
    }
    return {nullptr, nullptr};
}

AreaItemDragNDrop* Map2dGridManager::IsUnderAreaAnItem(int level, MetaWorld::ObjectType itemType,
                                                       const MetaWorldTile* metaWorldTile) const {
    if (metaWorldTile == nullptr) {
        return nullptr;
    }
    // A further cell is traced to its main cell, so touching any part of a large item finds it.
    const MetaWorldTile* main =
        metaWorldTile->IsInQueue() != nullptr ? metaWorldTile->IsInQueue() : metaWorldTile;
    auto* item = dynamic_cast<AreaItemDragNDrop*>(FindDragNDropByTile(main));
    const MetaWorld::GridItem* gridItem = item == nullptr ? nullptr : item->GridItem();
    // Type and level must both match; a neighbour of the right type but another level gives null,
    // just like a cell whose draggable is not an item.
    if (gridItem == nullptr || gridItem->ItemType() != itemType || item->Level() != level) {
        return nullptr;
    }
    return item;
}

AreaItemDragNDrop* Map2dGridManager::IsUnderAreaAnItem(int level, MetaWorld::ObjectType itemType,
                                                       engine::Vector2 position) const {
    // A position without a cell needs no check here, because the overload for cells returns null
    // for it.
    return IsUnderAreaAnItem(level, itemType, FindAreaByWorldPosition(position, false));
}

MetaWorldTile* Map2dGridManager::GetNearAreaByGridPosition(
    engine::Vector2Int gridPposition, std::span<MetaWorldTile* const> exceptTiles) const {
    // The origin and every listed cell are left out.
    std::vector<MetaWorldTile*> excepted(exceptTiles.begin(), exceptTiles.end());
    // The origin is excepted only if it has a cell. With no such cell and no cells from the
    // caller, the list stays empty and the check in FindCellForNear is switched off.
    if (MetaWorldTile* origin = CellAt(gridPposition, true)) {
        excepted.push_back(origin);
    }
    // The order is the preference: for (2, 2) the probes are (2, 1), (3, 2), (1, 2) and (2, 3),
    // and the first acceptable cell is returned.
    const engine::Vector2Int probes[] = {{gridPposition.x, gridPposition.y - 1},
                                         {gridPposition.x + 1, gridPposition.y},
                                         {gridPposition.x - 1, gridPposition.y},
                                         {gridPposition.x, gridPposition.y + 1}};
    for (const engine::Vector2Int probe : probes) {
        if (!InsideMatrix(Matrix(), probe)) {
            continue;
        }
        if (MetaWorldTile* cell = FindCellForNear(probe, excepted, !excepted.empty())) {
            return cell;
        }
    }
    return nullptr;
}

MetaWorldTile* Map2dGridManager::FindCellForNear(engine::Vector2Int gridPposition,
                                                 std::span<MetaWorldTile* const> exceptTiles,
                                                 bool ckeckOrigin) const {
    MetaWorldTile* cell = CellAt(gridPposition, true);
    // With the flag off, the except list is ignored and the cell is returned as found.
    if (cell == nullptr || !ckeckOrigin) {
        return cell;
    }
    return std::find(exceptTiles.begin(), exceptTiles.end(), cell) != exceptTiles.end() ? nullptr : cell;
}

}  // namespace Map2DragNDrop
