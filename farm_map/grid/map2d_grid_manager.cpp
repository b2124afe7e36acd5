// The grid manager's data, registry, footprints and cell lookups. Placement is in
// map2d_grid_manager_placement.cpp, the searches in map2d_grid_manager_queries.cpp.

#include "farm_map/grid/map2d_grid_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/type_cast.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/grid/footprint.h"
#include "farm_map/items/area_item_focus.h"
#include "farm_map/items/grid_item.h"
#include "foundation/kit/y_extensions.h"

namespace Map2DragNDrop {

using MetaWorld::MetaWorldTile;

// The event is a function-local static built on the first call, so a listener can subscribe before
// a manager exists. This accessor is private because it hands out the raisable event; outsiders
// get the view from OnBeforeSpawnDragNDrop. The next two accessors follow the same pattern.
engine::Event<const SpawnDragNDropInfo&>& Map2dGridManager::onBeforeSpawnDragNDrop() {
    static engine::PerWorld<engine::Event<const SpawnDragNDropInfo&>> event("OnBeforeSpawnDragNDrop");
    return *event;
}

engine::Event<Map2dDragNDrop&>& Map2dGridManager::onAddDragNDrop() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&>> event("OnAddDragNDrop");
    return *event;
}

engine::Event<Map2dDragNDrop&>& Map2dGridManager::onAddNewDragNDrop() {
    static engine::PerWorld<engine::Event<Map2dDragNDrop&>> event("OnAddNewDragNDrop");
    return *event;
}

// Both handlers capture this, so their subscriptions are kept in members and dropped in OnDisable;
// otherwise an event could call into a manager that is disabled or gone.
void Map2dGridManager::OnEnable() {
    onSelfDestroy_ = MetaWorld::GridItem::OnSelfDestroy().Subscribe(
        [this](MetaWorld::GridItem& item) { GridItemOnSelfDestroy(item); });
    onRelease_ = Map2dDragNDrop::Release().Subscribe(
        [this](Map2dDragNDrop& dragNDrop, engine::Vector2 position) { OnReleaseItem(dragNDrop, position); });
}

void Map2dGridManager::OnDisable() {
    onSelfDestroy_.Reset();
    onRelease_.Reset();
}

// --- Scene data

void Map2dGridManager::SetAreas(const std::vector<MetaWorldTile*>& areas) {
    // The list and the set are rebuilt together and must stay in step: areas_ gives the search
    // order, areaSet_ answers membership in GridItemOnSelfDestroy. A cell given twice stays twice
    // in the list but once in the set.
    areas_.clear();
    areas_.reserve(areas.size());
    areaSet_.clear();
    for (MetaWorldTile* cell : areas) {
        if (cell != nullptr) {
            areas_.emplace_back(cell);
            areaSet_.insert(cell);
        }
    }
}

std::vector<MetaWorldTile*> Map2dGridManager::Areas() const {
    std::vector<MetaWorldTile*> cells;
    cells.reserve(areas_.size());
    for (const auto& ref : areas_) {
        if (MetaWorldTile* cell = ref.Get()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

engine::Camera* Map2dGridManager::MainCamera() const {
    // camera_ is mutable so that this const getter can keep what it finds. Without a main camera
    // the result is still null, and the next call looks again.
    if (!camera_) {
        camera_ = engine::Camera::main();
    }
    return camera_.Get();
}

void Map2dGridManager::SetDragNDropsHolder(engine::Transform* holder) {
    dragNDropsHolder_ = holder == nullptr ? nullptr : &holder->gameObject();
}

engine::Transform* Map2dGridManager::DragNDropsHolder() const {
    engine::GameObject* holder = dragNDropsHolder_.Get();
    return holder == nullptr ? nullptr : &holder->transform();
}

// --- Registry

void Map2dGridManager::AddDragNDrop(Map2dDragNDrop& dragNDrop, const MetaWorld::SpawnPrefs* spawnPrefs) {
    // Read before the append, so it is the new entry's index: with three entries in the list,
    // emptied ones included, the new one gets slot 3. Compact lowers these numbers later when it
    // closes gaps.
    const size_t slot = dragNDrops_.size();
    dragNDrops_.emplace_back(&dragNDrop);
    if (const auto* item = engine::FastCast<AreaItemDragNDrop>(&dragNDrop)) {
        if (const MetaWorld::IGridItem* gridItem = item->GridItem()) {
            Registered& first = byItem_[gridItem];
            // The earliest live draggable of an item keeps the index entry, and a later one takes
            // over only when that ref has gone empty. A second live one raises unindexed_, as does
            // one with no item yet, and SlotOf then searches the list instead of the index.
            if (!first.dragNDrop) {
                first = Registered{&dragNDrop, slot};
            } else {
                ++unindexed_;
            }
        } else {
            ++unindexed_;
        }
    }
    // The list and the index are filled before the events go out, so a listener can already look
    // the draggable up and read its number.
    dragNDrop.SetId(++indexer_);
    onAddDragNDrop().Raise(dragNDrop);
    if (spawnPrefs != nullptr && spawnPrefs->FromMode != MetaWorld::SpawnFromMode::SaveData) {
        onAddNewDragNDrop().Raise(dragNDrop);
    }
}

void Map2dGridManager::BeforeSpawnDragNDrop(MetaWorld::ObjectType itemType, int level,
                                            MetaWorld::ObjectSort objectSort,
                                            const MetaWorld::SpawnPrefs* spawnPrefs) {
    if (onBeforeSpawnDragNDrop().ListenerCount() == 0) {
        return;
    }
    onBeforeSpawnDragNDrop().Raise(SpawnDragNDropInfo{itemType, objectSort, level, spawnPrefs});
}

void Map2dGridManager::DestroyAreaItem(const std::vector<AreaItemDragNDrop*>& items) {
    // Refs: a self-destruction may take others with it.
    std::vector<engine::Ref<AreaItemDragNDrop>> refs(items.begin(), items.end());
    for (const auto& ref : refs) {
        if (AreaItemDragNDrop* dragNDrop = ref.Get()) {
            // The registry is not edited here: GridItemOnSelfDestroy, which listens to the items'
            // OnSelfDestroy, takes the entry out and frees the cells.
            if (MetaWorld::GridItem* item = dragNDrop->GridItem()) {
                item->SelfDestroy();
            }
        }
    }
}

void Map2dGridManager::UpdateGridItemsSortingOrder(const std::vector<AreaItemDragNDrop*>* itemsDesired) {
    // Null means the whole registry, while an empty list updates nothing. Null entries can come
    // from a caller's list, hence the test in the loop.
    const std::vector<AreaItemDragNDrop*> items =
        itemsDesired != nullptr ? *itemsDesired : GetItemDragNDropsOfType<AreaItemDragNDrop>();
    for (AreaItemDragNDrop* dragNDrop : items) {
        if (dragNDrop == nullptr) {
            continue;
        }
        if (MetaWorld::GridItem* item = dragNDrop->GridItem()) {
            item->UpdateSortingOrder();
        }
        dragNDrop->UpdateFocusSortingOrder();
    }
}

// Answers dragNDrops_.size() when no slot matches, so callers compare with that before indexing.
size_t Map2dGridManager::SlotOf(const MetaWorld::GridItem& gridItem) const {
    if (unindexed_ == 0) {
        if (const auto indexed = byItem_.find(&gridItem); indexed != byItem_.end()) {
            const Registered& entry = indexed->second;
            const auto* item = dynamic_cast<AreaItemDragNDrop*>(entry.dragNDrop.Get());
            // An index entry is a hint until checked: the slot must exist, hold this same
            // draggable, and the draggable must still carry the item. If one test fails, the
            // search from the front decides.
            if (item != nullptr && entry.slot < dragNDrops_.size() && dragNDrops_[entry.slot].Get() == item &&
                item->GridItem() == &gridItem) {
                return entry.slot;
            }
        }
    }
    for (size_t slot = 0; slot < dragNDrops_.size(); ++slot) {
        const auto* dragNDrop = dynamic_cast<AreaItemDragNDrop*>(dragNDrops_[slot].Get());
        if (dragNDrop != nullptr && dragNDrop->GridItem() == &gridItem) {
            return slot;
        }
    }
    return dragNDrops_.size();
}

// Closes the gaps in one pass and renumbers the index. With five slots and 3 then 1 emptied, slots
// 0, 2 and 4 move to 0, 1 and 2, and the list shrinks to three. It is const, working on mutable
// members, so that DragNDrops can call it before a read.
void Map2dGridManager::Compact() const {
    if (emptied_.empty()) {
        return;
    }
    // Slots are noted in order of destruction, but the walk below and the binary search both need
    // them ascending. No slot is listed twice, because an emptied one reads null and SlotOf cannot
    // find it again.
    std::sort(emptied_.begin(), emptied_.end());
    size_t kept = 0;
    auto next = emptied_.begin();
    for (size_t slot = 0; slot < dragNDrops_.size(); ++slot) {
        if (next != emptied_.end() && *next == slot) {
            ++next;
            continue;
        }
        if (kept != slot) {
            dragNDrops_[kept] = std::move(dragNDrops_[slot]);
        }
        ++kept;
    }
    dragNDrops_.resize(kept);
    for (auto& [gridItem, entry] : byItem_) {
        // The count of emptied slots before an entry is how far it moved: with 1 and 3 emptied,
        // slot 4 becomes 4 - 2 = 2. An entry whose own slot was emptied gets the list's size,
        // which SlotOf rejects as out of range.
        const auto before = std::lower_bound(emptied_.begin(), emptied_.end(), entry.slot);
        const bool gone = before != emptied_.end() && *before == entry.slot;
        entry.slot = gone ? dragNDrops_.size() : entry.slot - static_cast<size_t>(before - emptied_.begin());
    }
    emptied_.clear();
}

void Map2dGridManager::GridItemOnSelfDestroy(MetaWorld::GridItem& gridItem) {
    const size_t slot = SlotOf(gridItem);
    if (slot == dragNDrops_.size()) {
        engine::Log::Error("'" + gridItem.gameObject().name() + " (" +
                           MetaWorld::ToString(gridItem.ItemType()) + ")' not found in DragNDrops!");
        return;
    }
    // Emptying the slot instead of erasing it keeps the other indexed slots valid until Compact
    // renumbers them together.
    dragNDrops_[slot].Reset();
    emptied_.push_back(slot);
    byItem_.erase(&gridItem);
    // Strictly more than half: of ten slots, the fifth removal leaves the list as it is and the
    // sixth compacts it. The local slot is stale after this call.
    if (emptied_.size() * 2 > dragNDrops_.size()) {
        Compact();
    }
    // Every cell it holds, whatever the interactable flag of its main cell says now: a cell left
    // with a dead occupant would be blocked for good.
    ReleaseCellsOf(gridItem);
    bool heldElsewhere = false;
    // Catches cells that the release through the main cell did not reach, for example when the
    // hold position no longer leads to a cell of this item. Occupancy is tested again because the
    // step above may already have freed a cell.
    for (MetaWorldTile* cell : MetaWorldTile::HeldBy(gridItem)) {
        if (!areaSet_.contains(cell)) {
            heldElsewhere = true;
        } else if (cell->IsOccupied() && cell->OccupiedItem() == &gridItem) {
            cell->Release(false, &gridItem);
        }
    }
    // Cells outside this manager's list are left alone, so the holder's record has to survive
    // while one of them is still in it.
    if (!heldElsewhere) {
        MetaWorldTile::ForgetHolder(gridItem);
    }
}

void Map2dGridManager::ReleaseCellsOf(MetaWorld::IGridItem& gridItem) {
    // The occupant test protects another item that has since taken the cell at this hold position;
    // in that case nothing is released here.
    if (MetaWorldTile* hold = CellAt(gridItem.HoldPosition().gridPosition, false);
        hold != nullptr && hold->OccupiedItem() == &gridItem) {
        hold->Release(false, &gridItem);
    }
}

// --- Footprints and lookups

MetaWorldTile* Map2dGridManager::CellAt(engine::Vector2Int gridPosition, bool interactableOnly) const {
    const MetaWorld::WorldTilemapMeta* matrix = Matrix();
    return matrix == nullptr ? nullptr : matrix->FindArea(gridPosition, interactableOnly);
}

std::vector<MetaWorldTile*> Map2dGridManager::GetQueue(MetaWorldTile* metaWorldTileUnderTouch, DragSize size,
                                                       bool freeOnly, bool interactableOnly) const {
    std::vector<MetaWorldTile*> queue;
    if (metaWorldTileUnderTouch == nullptr) {
        return queue;
    }
    const engine::Vector2Int main = metaWorldTileUnderTouch->PositionOnTilemap();
    const auto offsets = FootprintOffsets(size);
    queue.reserve(offsets.size());
    queue.push_back(metaWorldTileUnderTouch);
    // Starts at 1 because the main cell is already in the list. A missing or non-interactable
    // neighbour is left out, so a short list tells the caller that the item does not fit: size
    // Four with no column to its right yields two cells instead of four.
    for (size_t i = 1; i < offsets.size(); ++i) {
        if (MetaWorldTile* cell = CellAt(main + offsets[i], true)) {
            queue.push_back(cell);
        }
    }
    // The further cells were looked up as interactable, so interactableOnly matters for the main
    // cell alone. Either filter may remove the main cell, so the front of the result is not sure
    // to be it.
    std::erase_if(queue, [&](const MetaWorldTile* cell) {
        return (freeOnly && cell->IsOccupied()) || (interactableOnly && !cell->Interactable());
    });
    return queue;
}

MetaWorldTile* Map2dGridManager::GetAreaByGridPosition(engine::Vector2Int gridPosition) const {
    const MetaWorld::WorldTilemapMeta* matrix = Matrix();
    return matrix == nullptr ? nullptr : matrix->GetAreaByGridPosition(gridPosition, true);
}

// Returns the cell whether or not it is interactable; FindAreaByWorldPosition applies that test.
// Keeping the two apart lets it tell a miss from a hit on a blocked cell.
MetaWorldTile* Map2dGridManager::FindAreaByRay(engine::Vector2 position) const {
    engine::Collider2D* collider = nullptr;
    if (const engine::Camera* camera = MainCamera()) {
        collider =
            Zeth::YExtensions::WorldToRaycastHit(*camera, position, MetaWorld::WorldTilemapMeta::GridItemTag)
                .collider;
    } else {
        // No camera to look through: the cells containing the point, as a top-down view sees them.
        for (const engine::RaycastHit2D& hit :
             engine::Physics2D::RaycastAll(position, engine::Vector2::zero())) {
            if (hit.collider->gameObject().CompareTag(MetaWorld::WorldTilemapMeta::GridItemTag)) {
                collider = hit.collider;
                break;
            }
        }
    }
    if (collider == nullptr) {
        return nullptr;
    }
    MetaWorldTile* cell = collider->gameObject().GetComponent<MetaWorldTile>();
    if (cell == nullptr) {
        engine::Log::Error("'" + collider->gameObject().name() +
                           "' is tagged \"MatrixItem\" but is not a map cell");
    }
    return cell;
}

MetaWorldTile* Map2dGridManager::FindAreaByWorldPosition(engine::Vector2 position, bool lookNearest) const {
    MetaWorldTile* cell = FindAreaByRay(position);
    // Probing starts only on a miss: a hit on a non-interactable cell gives null at once. From (2,
    // 3) the points are (2, 2.5), (1.5, 3), (2.25, 3) and (2, 3.25). Passing false stops the
    // recursion after one level, and a probe landing on a non-interactable cell moves on to the
    // next.
    if (cell == nullptr && lookNearest) {
        const engine::Vector2 probes[] = {{position.x, position.y - 0.5f},
                                          {position.x - 0.5f, position.y},
                                          {position.x + 0.25f, position.y},
                                          {position.x, position.y + 0.25f}};
        for (const engine::Vector2 probe : probes) {
            if (MetaWorldTile* found = FindAreaByWorldPosition(probe, false)) {
                return found;
            }
        }
        return nullptr;
    }
    return cell != nullptr && cell->Interactable() ? cell : nullptr;
}

// Goes by what the cells say, not by the item's hold position, at the cost of a walk over the
// list.
MetaWorldTile* Map2dGridManager::FindAreaByGridItem(const MetaWorld::IGridItem& gridItem) const {
    for (const auto& ref : areas_) {
        MetaWorldTile* cell = ref.Get();
        if (cell != nullptr && cell->IsOccupied() && cell->OccupiedItem() == &gridItem) {
            return cell;
        }
    }
    return nullptr;
}

Map2dDragNDrop* Map2dGridManager::FindDragNDropByTile(const MetaWorldTile* metaWorldTile) const {
    const MetaWorld::IGridItem* occupant = metaWorldTile == nullptr ? nullptr : metaWorldTile->OccupiedItem();
    if (occupant == nullptr) {
        return nullptr;
    }
    // The draggable alone is needed, so the slot is not checked here, but its item is compared
    // again in case the draggable carries another one by now.
    if (const auto indexed = byItem_.find(occupant); indexed != byItem_.end()) {
        auto* item = dynamic_cast<AreaItemDragNDrop*>(indexed->second.dragNDrop.Get());
        if (item != nullptr && item->GridItem() == occupant) {
            return item;
        }
    }
    // Not indexed (its item was not known when it was registered): the registry in order.
    for (const auto& ref : dragNDrops_) {
        Map2dDragNDrop* dragNDrop = ref.Get();
        if (dragNDrop == nullptr) {
            continue;
        }
        const auto* item = dynamic_cast<AreaItemDragNDrop*>(dragNDrop);
        // A registered draggable of another kind is logged and passed over, so it does not end the
        // search.
        if (item == nullptr) {
            engine::Log::Error("Failed to cast dragNDrop to AreaItemDragNDrop ");
            continue;
        }
        if (item->GridItem() == occupant) {
            return dragNDrop;
        }
    }
    return nullptr;
}

// A failed cast is logged here and answered with null, so callers need to test the result but not
// log it again.
AreaItemDragNDrop* Map2dGridManager::AsItem(Map2dDragNDrop& dragNDrop) const {
    auto* item = engine::FastCast<AreaItemDragNDrop>(&dragNDrop);
    if (item == nullptr) {
        engine::Log::Error("Failed casting of draggable #" + std::to_string(dragNDrop.Id()) +
                           " to AreaItemDragNDrop");
    }
    return item;
}

}  // namespace Map2DragNDrop
