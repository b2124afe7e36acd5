// The placing half of the grid manager: where an item ends up when it is dropped, spawned or
// restored, and the move that updates its cells.
//
// [SECTION] helpers
// [SECTION] entry points
// [SECTION] the placement
// [SECTION] moves
// [SECTION] nearest spots

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector2_int.h"
#include "engine/platform/log.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/grid/map2d_grid_manager.h"
#include "farm_map/items/grid_item.h"

namespace Map2DragNDrop {

using MetaWorld::GridItem;
using MetaWorld::IGridItem;
using MetaWorld::MetaWorldTile;

// [SECTION] helpers
namespace {

// Cells are compared by address, in a plain linear scan. An empty list gives false, so callers may
// pass one for "nothing excepted".
bool Contains(std::span<MetaWorldTile* const> cells, const MetaWorldTile* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// snprintf cuts off text that does not fit and still ends it with a null, so very large
// coordinates shorten the message and do not overrun the buffer.
std::string Format(engine::Vector2 position) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(position.x),
                  static_cast<double>(position.y));
    return text;
}

// Where the draggable was dropped: the midpoint of its first and fourth corner points.
engine::Vector2 ReferencePoint(const Map2dDragNDrop& dragNDrop) {
    // Corners 0 and 3 are averaged, so (0, 0) and (2, 2) give (1, 1). With fewer than four corners
    // the contact's own point is taken, and without a contact the position of the moved transform.
    if (const ContactPoint* contact = dragNDrop.ContactPoint()) {
        const std::vector<engine::Vector2> corners = contact->PointsV2();
        if (corners.size() >= 4) {
            return (corners[0] + corners[3]) * 0.5f;
        }
        return contact->PointV2();
    }
    return engine::Vector2(dragNDrop.Movable().position());
}

// Unlike ReferencePoint this ignores the corners and takes the contact's single point. It finds
// the cell under a released item and the place from which a pushed item looks for its new spot.
engine::Vector2 ContactPointOf(const Map2dDragNDrop& dragNDrop) {
    const ContactPoint* contact = dragNDrop.ContactPoint();
    return contact != nullptr ? contact->PointV2() : engine::Vector2(dragNDrop.Movable().position());
}

// Only x and y count. The square root is left out because the result is used just for ordering:
// offsets of 3 and 4 give 25, which sorts the same way as 5 would.
float SquaredDistance(const MetaWorldTile& cell, engine::Vector2 point) {
    const engine::Vector3 at = cell.WorldPosition();
    const float dx = at.x - point.x;
    const float dy = at.y - point.y;
    return dx * dx + dy * dy;
}

}  // namespace

// The cells an item stands on: its main cell and that cell's further cells.
struct Occupation {
    // Null when the item stood on no cell, which makes Reoccupy do nothing.
    engine::Ref<MetaWorldTile> main;
    std::vector<engine::Ref<MetaWorldTile>> queue;

    // Cells that are gone since the record was made are skipped, so the result holds no null
    // pointers but can be shorter than the stored list.
    [[nodiscard]] std::vector<MetaWorldTile*> Queue() const {
        std::vector<MetaWorldTile*> cells;
        for (const auto& ref : queue) {
            if (MetaWorldTile* cell = ref.Get()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
};

namespace {

// Puts the item back on the cells it stood on, where they are still free.
void Reoccupy(GridItem& item, const Occupation& occupation) {
    MetaWorldTile* main = occupation.main.Get();
    // An empty record means there is no place to go back to, as for an item that has not been
    // placed yet.
    if (main == nullptr) {
        return;
    }
    const std::vector<MetaWorldTile*> queue = occupation.Queue();
    // The main cell may still be held by the item, because PutOnGridBySize releases only those old
    // cells that lie under the new footprint. In that case only the further cells below need
    // taking back.
    if (!main->IsOccupied()) {
        (void)main->Occupy(item, queue);
    }
    // If the main cell did not come back to this item, the further cells are left alone too. They
    // would otherwise point to a main cell that belongs to another item.
    if (main->OccupiedItem() != &item) {
        return;
    }
    // Each further cell is tested by itself, so one that was taken meanwhile does not keep the
    // others from being restored.
    for (MetaWorldTile* cell : queue) {
        if (!cell->IsOccupied()) {
            (void)cell->OccupyAsQueue(item, *main);
        }
    }
}

}  // namespace

// [SECTION] entry points

bool Map2dGridManager::PutOnGrid(Map2dDragNDrop& dragNDrop, engine::Vector2Int gridPosition, bool quick) {
    // A position without a cell falls back to the spawn area. Pushing is off on this path, so if
    // the target is occupied by another item, the placed item goes to the nearest free spot and
    // the occupant stays.
    MetaWorldTile* target = GetAreaByGridPosition(gridPosition);
    if (target == nullptr) {
        target = SpawnArea();
    }
    if (target == nullptr) {
        engine::Log::Error("Can't find area to put on! [" + engine::ToString(gridPosition) + "]");
        return false;
    }
    return PutOnGrid(dragNDrop, target, quick, false);
}

bool Map2dGridManager::PutOnGrid(Map2dDragNDrop& dragNDrop, MetaWorldTile* metaWorldTileUnderTouch,
                                 bool quick, bool pushOnIfOccupied) {
    // A draggable that AsItem does not accept is turned down with false before any cell is
    // touched. A null target cell, on the other hand, is passed on: PutOnGridBySize treats it as a
    // footprint that does not fit.
    AreaItemDragNDrop* item = AsItem(dragNDrop);
    return item != nullptr &&
           PutOnGridBySize(dragNDrop, *item, metaWorldTileUnderTouch, quick, pushOnIfOccupied);
}

bool Map2dGridManager::PutOnGrid(Map2dDragNDrop& dragNDrop, engine::Vector2 worldPosition, bool quick,
                                 bool pushOnIfOccupied) {
    // With no cell at the point, the flag decides: without pushing, the item goes to the nearest
    // spot; with pushing, the call logs and fails, leaving the item's cells as they are.
    if (MetaWorldTile* cell = FindAreaByWorldPosition(worldPosition, true)) {
        return PutOnGrid(dragNDrop, cell, quick, pushOnIfOccupied);
    }
    if (!pushOnIfOccupied) {
        return PutOnGridNearestPoint(dragNDrop, worldPosition, quick, false);
    }
    engine::Log::Error("Cant put item on map at " + Format(worldPosition) + " position!");
    return false;
}

bool Map2dGridManager::PutOnGrid(Map2dDragNDrop& dragNDrop, const engine::RaycastHit2D& raycastHit,
                                 bool quick, bool pushOnIfOccupied) {
    // A hit without a collider becomes a null cell, which ends in a search for the nearest spot
    // and not in an immediate failure.
    MetaWorldTile* cell = raycastHit.collider == nullptr
                              ? nullptr
                              : raycastHit.collider->gameObject().GetComponent<MetaWorldTile>();
    return PutOnGrid(dragNDrop, cell, quick, pushOnIfOccupied);
}

bool Map2dGridManager::PutOnGridUnderDraggable(Map2dDragNDrop& dragNDrop, bool quick, bool pushOnIfOccupied) {
    // The cell is looked up at the contact point. When the item is released off the grid the
    // lookup can yield null, and the placement then searches for a spot itself.
    return PutOnGrid(dragNDrop, FindAreaByWorldPosition(ContactPointOf(dragNDrop), false), quick,
                     pushOnIfOccupied);
}

bool Map2dGridManager::PutOnGridNearestPoint(Map2dDragNDrop& dragNDrop, engine::Vector2 point, bool quick,
                                             bool pushOnIfOccupied) {
    // The search is for free cells only and may find none. The null it then returns makes
    // PutOnGridBySize search again from the draggable's reference point and, failing that, use the
    // item's hold cell.
    return PutOnGrid(dragNDrop, FindNearestTile(point, {}, dragNDrop.Size(), false), quick, pushOnIfOccupied);
}

void Map2dGridManager::OnReleaseItem(Map2dDragNDrop& dragNDrop, engine::Vector2 /*worldPosition*/) {
    // An item on its way out must not take cells again, since they would stay marked for an object
    // that is about to vanish.
    if (dragNDrop.IsDestroying() || dragNDrop.gameObject().IsDestroying()) {
        return;
    }
    (void)PutOnGridUnderDraggable(dragNDrop, false, true);
}

// [SECTION] the placement

MetaWorldTile* Map2dGridManager::HoldCell(const GridItem& item, DragSize size) const {
    // The hold position names the main cell the item falls back to. Null from this method means
    // there is no usable way home, and both TryToNearest and the swap in PushAndPlace test for it.
    MetaWorldTile* hold = CellAt(item.HoldPosition().gridPosition, true);
    if (hold == nullptr) {
        return nullptr;
    }
    // Home only where the item fits back: its own cells, or free ones for an item never placed.
    const std::vector<MetaWorldTile*> footprint = GetQueue(hold, size, false, false);
    // A footprint with fewer cells than the size needs does not fit at this cell, for instance
    // three cells found where four are required.
    if (static_cast<int>(footprint.size()) != Map2dDragNDropCore::GetDragSizeCount(size)) {
        return nullptr;
    }
    for (const MetaWorldTile* cell : footprint) {
        // The item's own cells do not block it, because the check runs while the item may still be
        // standing on them.
        if (cell->IsOccupied() && cell->OccupiedItem() != &item) {
            return nullptr;
        }
    }
    return hold;
}

// Everything that depends on the present occupation (hold cell, nearest spot, record of old cells)
// is worked out first, and only then are cells released. After that one of three ways is taken:
// straight onto a free footprint, to the nearest spot, or by pushing others aside. If the chosen
// way returns false, the record is used to put the item back.
bool Map2dGridManager::PutOnGridBySize(Map2dDragNDrop& dragNDrop, AreaItemDragNDrop& itemDragNDrop,
                                       MetaWorldTile* metaWorldTileUnderTouch, bool quick,
                                       bool pushOnIfOccupied) {
    GridItem* item = itemDragNDrop.GridItem();
    // Without a map item there is nothing that could occupy a cell, so the call ends before the
    // occupation is read.
    if (item == nullptr) {
        engine::Log::Error("Draggable #" + std::to_string(dragNDrop.Id()) + " has no map item to place");
        return false;
    }
    MetaWorldTile* target = metaWorldTileUnderTouch;
    const DragSize size = dragNDrop.Size();
    const int count = Map2dDragNDropCore::GetDragSizeCount(size);
    // A target fits only if its footprint has the full number of cells. A null target does not
    // fit, whatever the footprint holds.
    const std::vector<MetaWorldTile*> footprint = GetQueue(target, size, false, false);
    const bool fits = target != nullptr && static_cast<int>(footprint.size()) == count;
    // The way back home matters only where the item may not land on the footprint: not onto free
    // cells that fit (a restore puts nearly every item so).
    const bool fitsFree = fits && std::none_of(footprint.begin(), footprint.end(),
                                               [](const MetaWorldTile* cell) { return cell->IsOccupied(); });
    // Null here has two meanings: the home was not needed, or it cannot take the item. The first
    // does no harm, because a free footprint leads to a plain AutoMove that does not ask for the
    // hold cell.
    MetaWorldTile* hold = fitsFree ? nullptr : HoldCell(*item, size);

    std::vector<MetaWorldTile*> except;
    // The target is excepted even when the footprint does not fit there, so that the search for a
    // nearest spot does not offer the same cell again.
    if (target != nullptr) {
        except.push_back(target);
    }
    if (fits) {
        except.insert(except.end(), footprint.begin(), footprint.end());
    }
    // The nearest spot is only needed when the footprint is not the item's for the taking; it is
    // looked for before the item's own cells are released, which still count as taken then.
    const bool takenByOthers = std::any_of(
        footprint.begin(), footprint.end(),
        [&](const MetaWorldTile* cell) { return cell->IsOccupied() && cell->OccupiedItem() != item; });
    // The branches below that use this value run only if the footprint does not fit or is taken by
    // others, so null means there that the search found no spot. The swap in PushAndPlace relies
    // on this.
    MetaWorldTile* nearest =
        !fits || takenByOthers ? FindNearestTile(ReferencePoint(dragNDrop), except, size, false) : nullptr;

    // The item's cells as they are, so that a placement that finds nowhere to go leaves them so.
    const Occupation before = OccupationOf(*item);

    bool placed = false;
    if (!fits) {
        placed = TryToNearest(nearest, hold, *item, dragNDrop, quick);
    } else {
        // Dropped onto or across its own cells: those count as free.
        for (MetaWorldTile* cell : footprint) {
            // Only the overlap is released. For an item on cells A and B that is dropped onto B
            // and C, B is freed here and A stays held until AutoMove releases the rest.
            if (cell->IsOccupied() && cell->OccupiedItem() == item) {
                cell->Release(false);
            }
        }
        // Pushed items do not take the spot the item falls back to.
        if (size != DragSize::One && nearest != nullptr) {
            except.push_back(nearest);
        }
        // The item's own cells were released above, so whatever is still occupied belongs to
        // another item.
        const bool occupied = std::any_of(footprint.begin(), footprint.end(),
                                          [](const MetaWorldTile* cell) { return cell->IsOccupied(); });
        if (!occupied) {
            placed = AutoMove(*item, dragNDrop, *target, quick, footprint);
        } else if (!pushOnIfOccupied) {
            // Without permission to push, the occupants keep their cells and the dropped item
            // gives way.
            placed = TryToNearest(nearest, hold, *item, dragNDrop, quick);
        } else {
            placed = PushAndPlace(*item, dragNDrop, *target, footprint, hold, nearest, except, quick);
        }
    }
    if (placed) {
        return true;
    }

    // Nowhere to go: the item stands where it stood, and its picture goes back there.
    Reoccupy(*item, before);
    // The picture is sent back only if the item really holds its old main cell again. An item that
    // stood nowhere before keeps its picture where it was dropped.
    if (const MetaWorldTile* main = before.main.Get(); main != nullptr && main->OccupiedItem() == item) {
        dragNDrop.AutoMove(main->WorldPosition(), quick);
    }
    return false;
}

Occupation Map2dGridManager::OccupationOf(const GridItem& item) const {
    Occupation occupation;
    // The hold position alone is not proof that the item stands there. The cell must name this
    // item as its occupant and must be a main cell, not a further cell of some footprint;
    // otherwise the record stays empty. It therefore has to be made before any of the item's cells
    // are released.
    if (MetaWorldTile* main = CellAt(item.HoldPosition().gridPosition, false);
        main != nullptr && main->OccupiedItem() == &item && main->IsInQueue() == nullptr) {
        occupation.main = main;
        for (MetaWorldTile* cell : main->Queue()) {
            occupation.queue.emplace_back(cell);
        }
    }
    return occupation;
}

bool Map2dGridManager::PushAndPlace(GridItem& item, Map2dDragNDrop& dragNDrop, MetaWorldTile& target,
                                    const std::vector<MetaWorldTile*>& footprint, MetaWorldTile* hold,
                                    MetaWorldTile* nearest, std::vector<MetaWorldTile*>& except, bool quick) {
    // Plan first; nothing moves until every item on the footprint has a spot.
    std::vector<std::pair<AreaItemDragNDrop*, MetaWorldTile*>> plan;
    // Set as soon as one occupant cannot be moved. The plan is then dropped whole, and since no
    // item has moved yet, nothing has to be undone.
    bool blocked = false;
    for (MetaWorldTile* cell : footprint) {
        if (!cell->IsOccupied()) {
            continue;
        }
        // IsInQueue gives the main cell when asked on a further cell and null on a main cell.
        // Going through the main cell makes all cells of a large item lead to the same draggable.
        MetaWorldTile* main = cell->IsInQueue() != nullptr ? cell->IsInQueue() : cell;
        Map2dDragNDrop* occupant = FindDragNDropByTile(main);
        if (occupant == nullptr) {
            // An occupant the registry does not know cannot be pushed.
            blocked = true;
            break;
        }
        // The dropped item itself needs no new spot, so a cell registered to it is passed over.
        if (occupant->Id() == dragNDrop.Id()) {
            continue;
        }
        auto* pushed = dynamic_cast<AreaItemDragNDrop*>(occupant);
        if (pushed == nullptr) {
            engine::Log::Error("Failed casting of draggable #" + std::to_string(dragNDrop.Id()) +
                               " to AreaItemDragNDrop");
            blocked = true;
            break;
        }
        // Met again through another of its cells: it keeps its first spot.
        if (std::any_of(plan.begin(), plan.end(), [&](const auto& entry) { return entry.first == pushed; })) {
            continue;
        }
        // The spot is searched from where the pushed item stands and for its own size, which may
        // differ from that of the dropped item. The excepted cells include the footprint, so it is
        // not pushed back under the item.
        MetaWorldTile* spot = FindNearestTile(ContactPointOf(*pushed), except, pushed->Size(), false);
        if (spot == nullptr) {
            blocked = true;
            break;
        }
        plan.emplace_back(pushed, spot);
        // All cells of the spot are excepted, not just its main cell, so that two pushed items
        // cannot be planned onto the same place. With two small items under the footprint, the
        // first gets the nearest spot and the second the nearest one that remains.
        const std::vector<MetaWorldTile*> taken = GetQueue(spot, pushed->Size(), false, false);
        except.insert(except.end(), taken.begin(), taken.end());
    }
    if (!blocked) {
        // The pushed items go first, because AutoMove refuses a footprint on which another item
        // still holds a cell.
        for (const auto& [pushed, spot] : plan) {
            if (!AutoMove(*pushed->GridItem(), *pushed, *spot, quick,
                          GetQueue(spot, pushed->Size(), false, false))) {
                // A failed push does not end the loop. If that item still holds a cell of the
                // footprint, the AutoMove after the loop refuses, and PutOnGridBySize puts the
                // dropped item back.
                engine::Log::Error("Failed to push '" + pushed->gameObject().name() + "' aside");
            }
        }
        return AutoMove(item, dragNDrop, target, quick, footprint);
    }

    // A swap, on a map with no free spot at all, with an item of the same size standing exactly on the
    // footprint: a half-covered item or a third item's cell would be overwritten otherwise.
    const DragSize size = dragNDrop.Size();
    // The swap needs a home to send the other item to, so it is tried only if no nearest spot was
    // found and the hold cell is usable. HoldCell has already made sure that the home cells are
    // free or the dropped item's own.
    Map2dDragNDrop* other = nearest == nullptr && hold != nullptr ? FindDragNDropByTile(&target) : nullptr;
    if (other != nullptr && other->Id() != dragNDrop.Id()) {
        auto* swapped = dynamic_cast<AreaItemDragNDrop*>(other);
        GridItem* swappedItem = swapped == nullptr ? nullptr : swapped->GridItem();
        if (swapped == nullptr) {
            engine::Log::Error("Failed casting of draggable #" + std::to_string(dragNDrop.Id()) +
                               " to AreaItemDragNDrop");
        } else if (swappedItem != nullptr && swapped->Size() == size) {
            const std::vector<MetaWorldTile*> homeQueue = GetQueue(hold, size, false, false);
            const Occupation swappedOn = OccupationOf(*swappedItem);
            std::vector<MetaWorldTile*> swappedCells = swappedOn.Queue();
            swappedCells.insert(swappedCells.begin(), swappedOn.main.Get());
            std::vector<MetaWorldTile*> sortedFootprint = footprint;
            // Both lists are sorted by address so that the comparison below is about which cells
            // they contain, not about the order in which they were gathered.
            std::sort(swappedCells.begin(), swappedCells.end());
            std::sort(sortedFootprint.begin(), sortedFootprint.end());
            // Home and footprint must share no cell, as both items could not stand on it after the
            // swap. With home cells A and B and a footprint of B and C, both would need B.
            const bool homeApart =
                std::none_of(homeQueue.begin(), homeQueue.end(),
                             [&](const MetaWorldTile* cell) { return Contains(footprint, cell); });
            // The other item's main cell must be the target itself, and its cells must be exactly
            // the footprint. An item that is gone from its hold position has a null main cell in
            // the record and fails here.
            if (swappedOn.main.Get() == &target && swappedCells == sortedFootprint && homeApart) {
                // The order matters: the other item's cells are freed so that AutoMove accepts the
                // footprint, and the dropped item's move then frees the home cells for the other
                // one.
                ReleaseCellsOf(*swappedItem);
                if (AutoMove(item, dragNDrop, target, quick, footprint)) {
                    return AutoMove(*swappedItem, *swapped, *hold, quick, homeQueue);
                }
                // The dropped item could not move in, so the other item gets its cells back before
                // the fallback below is tried.
                Reoccupy(*swappedItem, swappedOn);
            }
        }
    }
    return TryToNearest(nearest, hold, item, dragNDrop, quick);
}

bool Map2dGridManager::TryToNearest(MetaWorldTile* nearest, MetaWorldTile* hold, GridItem& gridItem,
                                    Map2dDragNDrop& dragNDrop, bool quick) {
    // The nearest free spot comes before the hold cell, so the item returns home only when no spot
    // was found. If both are null the call fails without touching a cell.
    MetaWorldTile* cell = nearest != nullptr ? nearest : hold;
    if (cell == nullptr) {
        engine::Log::Error("Didn't find new area and failed to locate on start area!");
        return false;
    }
    return AutoMove(gridItem, dragNDrop, *cell, quick, GetQueue(cell, dragNDrop.Size(), false, false));
}

// [SECTION] moves

bool Map2dGridManager::AutoMove(GridItem& gridItem, Map2dDragNDrop& dragNDrop,
                                MetaWorldTile& mainMetaWorldTile, bool quick,
                                const std::vector<MetaWorldTile*>& queue) {
    // The list may contain the main cell. It is taken out because the main cell is taken by Occupy
    // and the others by OccupyAsQueue: main A with cells A, B, C, D leaves B, C, D as further
    // cells.
    std::vector<MetaWorldTile*> further = queue;
    if (const auto main = std::find(further.begin(), further.end(), &mainMetaWorldTile);
        main != further.end()) {
        further.erase(main);
    }
    // Refused before anything changes: a cell of another item is never taken over.
    const auto takenByOther = [&](const MetaWorldTile* cell) {
        return cell->IsOccupied() && cell->OccupiedItem() != &gridItem;
    };
    // Cells already held by this item pass the test, which lets it shift onto a footprint that
    // overlaps its present one.
    if (takenByOther(&mainMetaWorldTile) || std::any_of(further.begin(), further.end(), takenByOther)) {
        engine::Log::Error(mainMetaWorldTile.gameObject().name() + " is taken: '" +
                           gridItem.gameObject().name() + "' can't be put there");
        return false;
    }
    dragNDrop.AutoMove(mainMetaWorldTile.WorldPosition(), quick);
    // The old cells are released before the new ones are taken, so the item does not hold both.
    // Target cells that still name it afterwards are released one by one below, so that Occupy
    // does not meet the item itself as an occupant.
    ReleaseCellsOf(gridItem);
    if (mainMetaWorldTile.OccupiedItem() == &gridItem) {
        mainMetaWorldTile.Release(false, &gridItem);
    }
    for (MetaWorldTile* cell : further) {
        if (cell->OccupiedItem() == &gridItem) {
            cell->Release(false, &gridItem);
        }
    }
    // The main cell is taken first, as each further cell is tied to it. On a refusal the old cells
    // are already free; for the dropped item, PutOnGridBySize restores them from its record.
    if (!mainMetaWorldTile.Occupy(gridItem, further)) {
        return false;
    }
    for (MetaWorldTile* cell : further) {
        (void)cell->OccupyAsQueue(gridItem, mainMetaWorldTile);
    }
    // The item is told last, when all cells of its footprint have been handled.
    gridItem.OnOccupyMapArea(mainMetaWorldTile);
    return true;
}

// [SECTION] nearest spots

std::vector<MetaWorldTile*> Map2dGridManager::NearestTiles(size_t limit, engine::Vector2 targetPosition,
                                                           std::span<MetaWorldTile* const> except,
                                                           const std::vector<MetaWorldTile*>* include,
                                                           DragSize size, bool evenOccupied) const {
    // A candidate is just a possible main cell. The method gathers candidates, sorts them by
    // distance and only then tests whether the size fits there, so the results come out nearest
    // first.
    struct Candidate {
        MetaWorldTile* cell;
        float distance;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(areas_.size());
    for (const auto& ref : areas_) {
        MetaWorldTile* cell = ref.Get();
        // Cells that are gone, not interactable or excepted are left out, and occupied ones too
        // unless the caller allows them.
        if (cell == nullptr || !cell->Interactable() || (!evenOccupied && cell->IsOccupied()) ||
            Contains(except, cell)) {
            continue;
        }
        candidates.push_back({cell, 0.0f});
    }
    // Included cells are added even if the filter above dropped them, so this list outranks the
    // excepted one. The check for presence keeps a cell from being returned twice.
    if (include != nullptr) {
        for (MetaWorldTile* cell : *include) {
            if (cell != nullptr && std::none_of(candidates.begin(), candidates.end(),
                                                [&](const Candidate& c) { return c.cell == cell; })) {
                candidates.push_back({cell, 0.0f});
            }
        }
    }
    for (Candidate& candidate : candidates) {
        candidate.distance = SquaredDistance(*candidate.cell, targetPosition);
    }
    // The stable sort keeps cells at equal distance in the order they were gathered, so the same
    // map gives the same choice each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

    std::vector<MetaWorldTile*> result;
    const size_t count = static_cast<size_t>(Map2dDragNDropCore::GetDragSizeCount(size));
    for (const Candidate& candidate : candidates) {
        if (result.size() >= limit) {
            break;
        }
        // A single cell needs no footprint test, as it was checked when gathered or was named by
        // the caller.
        if (size == DragSize::One) {
            result.push_back(candidate.cell);
            continue;
        }
        // Excepted cells are kept out of the whole footprint, not only its main cell: they are the
        // cells of spots already given away.
        const std::vector<MetaWorldTile*> footprint = GetQueue(candidate.cell, size, false, true);
        // The spot needs the full number of cells, and each must be either free and not excepted,
        // or on the include list. One missing cell at the edge or one occupied cell rules it out.
        const bool usable = footprint.size() == count &&
                            std::all_of(footprint.begin(), footprint.end(), [&](const MetaWorldTile* cell) {
                                return (!cell->IsOccupied() && !Contains(except, cell)) ||
                                       (include != nullptr && Contains(*include, cell));
                            });
        if (usable) {
            result.push_back(candidate.cell);
        }
    }
    return result;
}

std::vector<MetaWorldTile*> Map2dGridManager::FindNearestTile(int amount, engine::Vector2 targetPosition,
                                                              std::span<MetaWorldTile* const> except,
                                                              DragSize size, bool evenOccupied) const {
    // The amount limits only the search for single cells, where a negative value counts as 0. For
    // larger sizes all usable main cells are returned, and their footprints may overlap.
    const size_t limit = size == DragSize::One ? static_cast<size_t>(std::max(amount, 0)) : SIZE_MAX;
    return NearestTiles(limit, targetPosition, except, nullptr, size, evenOccupied);
}

MetaWorldTile* Map2dGridManager::FindNearestTile(engine::Vector2 position,
                                                 std::span<MetaWorldTile* const> except, DragSize size,
                                                 bool evenOccupied) const {
    // The search stops at the first usable spot, and no spot gives null.
    const std::vector<MetaWorldTile*> found = NearestTiles(1, position, except, nullptr, size, evenOccupied);
    return found.empty() ? nullptr : found.front();
}

std::vector<MetaWorldTile*> Map2dGridManager::FindNearestTile(int amount, engine::Vector2 targetPosition,
                                                              std::span<MetaWorldTile* const> except,
                                                              std::span<MetaWorldTile* const> include,
                                                              DragSize size) const {
    const std::vector<MetaWorldTile*> included(include.begin(), include.end());
    // The limit works as in the overload without an include list. Occupied cells come in only
    // through that list, since the last argument shuts out the others.
    const size_t limit = size == DragSize::One ? static_cast<size_t>(std::max(amount, 0)) : SIZE_MAX;
    return NearestTiles(limit, targetPosition, except, &included, size, false);
}

MetaWorldTile* Map2dGridManager::FindFreeArea(std::span<MetaWorldTile* const> except,
                                              std::span<MetaWorldTile* const> include, DragSize size) const {
    const std::vector<MetaWorldTile*> included(include.begin(), include.end());
    // There is no wanted position here, so distance is measured from the world origin: the usable
    // spot closest to (0, 0) wins.
    const std::vector<MetaWorldTile*> found = NearestTiles(1, {0.0f, 0.0f}, except, &included, size, false);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Map2DragNDrop
