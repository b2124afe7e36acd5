/*
 * Keeps the occupancy of one map cell and the links between the cells of an item that covers
 * several. A main cell lists the further cells, and a further cell points back at its main cell;
 * Occupy and OccupyAsQueue write these two sides separately, so a caller placing a larger item
 * needs both. Release on the main cell follows the list and undoes them together. A per-world
 * index from item to cells lets HeldBy answer without a walk over the map; it may hold outdated
 * entries, which are checked against the cell itself when read.
 */
#include "farm_map/cells/meta_world_tile.h"

#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "farm_map/services/path_node.h"
#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld {

MetaWorldTile* MetaWorldTile::IsInQueue() const {
    return isInQueue_.Get();
}

void MetaWorldTile::Awake() {
    (void)node();
}

Services::IPathNode* MetaWorldTile::node() {
    // Taken when the cell is created; a node the dogs' grid adds to the cell later is found at its
    // first use.
    if (!node_) {
        // A search that finds nothing leaves node_ empty, so a cell without a path node is
        // searched again at the next call.
        node_ = GetComponent<Services::IPathNode>();
    }
    return node_.Get();
}

void MetaWorldTile::Setup(int index, engine::Vector2Int positionOnTilemap, bool interactable,
                          bool isPositionInChess) {
    index_ = index;
    positionOnTilemap_ = positionOnTilemap;
    interactable_ = interactable;
    isPositionInChess_ = isPositionInChess;
}

void MetaWorldTile::Rename(const std::string& value) {
    gameObject().SetName("Tile " + std::to_string(index_) + " " + value);
}

engine::Vector3 MetaWorldTile::WorldPosition() const {
    return transform().position();
}

void MetaWorldTile::SetInteractableFlag(bool value) {
    // Stored in either case, so the flag and the path node can differ while the tutorial runs.
    interactable_ = value;
    // Before the tutorial ends the tutorial itself decides where the dogs may walk.
    if (!Services::TutorialProgress::IsTutorialComplete()) {
        return;
    }
    if (Services::IPathNode* path = node()) {
        path->SetWalkable(value);
    }
}

void MetaWorldTile::SetInteractable(bool value) {
    SetColliderEnabled(value);
    SetInteractableFlag(value);
}

void MetaWorldTile::SetColliderEnabled(bool value) {
    if (engine::Collider2D* collider = SelfCollider()) {
        collider->SetEnabled(value);
    }
}

engine::Collider2D* MetaWorldTile::SelfCollider() {
    if (!collider_) {
        collider_ = GetComponent<engine::Collider2D>();
    }
    return collider_.Get();
}

bool MetaWorldTile::Lock(IGridItem& locker) {
    // Occupancy plays no part here: a cell with an item still on it can be reserved, which lets a
    // swap claim it before it is vacated.
    if (lockedBy_) {
        return false;
    }
    lockedBy_ = &locker;
    return true;
}

bool MetaWorldTile::Unlock(IGridItem& locker) {
    if (!lockedBy_) {
        return true;
    }
    if (lockedBy_.Get() == &locker) {
        lockedBy_.Reset();
        return true;
    }
    return false;
}

bool MetaWorldTile::TakeFor(IGridItem& gridItem) {
    // Tested before the occupancy, so the item that reserved the cell gets in while the former
    // occupant is still recorded. The reservation is used up by this; a second take by the same
    // item meets the occupancy test.
    if (lockedBy_ && lockedBy_.Get() == &gridItem) {
        lockedBy_.Reset();
        return true;
    }
    if (isOccupied_) {
        engine::Log::Error(gameObject().name() + " occupied. You try to put: " +
                           ToString(gridItem.ItemType()) + "." + ToString(gridItem.ItemSort()) + ";");
        return false;
    }
    return true;
}

// A reserved cell taken over while the item being swapped away still stands on it: the further cells
// of that item hang off this cell and would point here for good. They are freed first.
void MetaWorldTile::ReleaseStaleQueue(IGridItem* formerOccupant) {
    // A further cell since taken by another item, or attached to another main cell, fails the test
    // and is left alone. When the former item no longer exists, both sides of the comparison read
    // null and its cells are still freed.
    for (const auto& ref : queue_) {
        MetaWorldTile* cell = ref.Get();
        if (cell != nullptr && cell != this && cell->IsInQueue() == this &&
            cell->OccupiedItem() == formerOccupant) {
            cell->Release(false);
        }
    }
    queue_.clear();
    hasQueue_ = false;
}

bool MetaWorldTile::Occupy(IGridItem& gridItem, const std::vector<MetaWorldTile*>& queue) {
    // Read before occupiedItem_ is overwritten, because the old queue is matched against the
    // former item.
    IGridItem* former = isOccupied_ ? occupiedItem_.Get() : nullptr;
    if (!TakeFor(gridItem)) {
        return false;
    }
    if (former != &gridItem) {
        ReleaseStaleQueue(former);
    }
    isOccupied_ = true;
    occupiedItem_ = &gridItem;
    NoteHolder(gridItem);
    const engine::Vector3 world = WorldPosition();
    // Only the main cell sets the item's position; OccupyAsQueue leaves it alone.
    // WorldTilemapMeta::GetSortingOrder compares against this position to find spotlighted items.
    gridItem.SetHoldPosition({{world.x, world.y}, positionOnTilemap_});
    queue_.clear();
    for (MetaWorldTile* cell : queue) {
        if (cell != nullptr) {
            queue_.emplace_back(cell);
        }
    }
    // Set for an empty queue too, so HasQueue() tells that an item took this as its main cell, not
    // that it covers several.
    hasQueue_ = true;
    return true;
}

bool MetaWorldTile::OccupyAsQueue(IGridItem& gridItem, MetaWorldTile& mainMetaWorldTile) {
    if (!TakeFor(gridItem)) {
        return false;
    }
    isInQueue_ = &mainMetaWorldTile;
    occupiedItem_ = &gridItem;
    isOccupied_ = true;
    NoteHolder(gridItem);
    return true;
}

namespace {

// Every cell each item took, some since left or taken by another: readers check the cell.
using HolderIndex = std::unordered_map<const IGridItem*, std::vector<engine::Ref<MetaWorldTile>>>;

HolderIndex& Holders() {
    static engine::PerWorld<HolderIndex> index;
    return *index;
}

bool Holds(const MetaWorldTile* cell, const IGridItem& gridItem) {
    return cell != nullptr && cell->IsOccupied() && cell->OccupiedItem() == &gridItem;
}

}  // namespace

void MetaWorldTile::NoteHolder(const IGridItem& gridItem) {
    std::vector<engine::Ref<MetaWorldTile>>& cells = Holders()[&gridItem];
    // An item moved about leaves cells behind: they go before the list grows far.
    if (cells.size() >= 8) {
        // An item on one cell that has moved through eight cells and left them all keeps none of
        // those entries when it takes a ninth. An item that really holds eight or more cells loses
        // none of them.
        std::erase_if(cells,
                      [&](const engine::Ref<MetaWorldTile>& ref) { return !Holds(ref.Get(), gridItem); });
    }
    for (const auto& ref : cells) {
        if (ref.Get() == this) {
            return;
        }
    }
    cells.emplace_back(this);
}

std::vector<MetaWorldTile*> MetaWorldTile::HeldBy(const IGridItem& gridItem) {
    std::vector<MetaWorldTile*> held;
    if (const auto found = Holders().find(&gridItem); found != Holders().end()) {
        for (const auto& ref : found->second) {
            if (MetaWorldTile* cell = ref.Get(); Holds(cell, gridItem)) {
                held.push_back(cell);
            }
        }
    }
    return held;
}

void MetaWorldTile::ForgetHolder(const IGridItem& gridItem) {
    // The key is a bare address that keeps nothing alive. Erasing it stops a later item created at
    // the same address from starting with this item's list.
    Holders().erase(&gridItem);
}

void MetaWorldTile::Release(bool /*forced*/, IGridItem* holder) {
    // In a swap the newcomer may already stand here when the old item lets go; naming the holder
    // keeps the newcomer in place.
    if (holder != nullptr && isOccupied_ && occupiedItem_.Get() != holder) {
        return;
    }
    // The reservation in lockedBy_ is not touched, so it outlives the departure of the occupant.
    isOccupied_ = false;
    occupiedItem_.Reset();
    isInQueue_.Reset();
    // Taken first: a cell of the queue may lead back here.
    std::vector<engine::Ref<MetaWorldTile>> queue = std::move(queue_);
    queue_.clear();
    hasQueue_ = false;
    for (const auto& ref : queue) {
        if (MetaWorldTile* cell = ref.Get(); cell != nullptr && cell != this) {
            cell->Release(false);
        }
    }
}

std::vector<MetaWorldTile*> MetaWorldTile::Queue() const {
    std::vector<MetaWorldTile*> cells;
    for (const auto& ref : queue_) {
        if (MetaWorldTile* cell = ref.Get()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

engine::Sprite MetaWorldTile::TileSprite() const {
    const engine::SpriteRenderer* renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    return renderer == nullptr ? engine::Sprite() : renderer->sprite();
}

}  // namespace MetaWorld
