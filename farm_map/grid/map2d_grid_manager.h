#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/render/camera.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/drag/area_item_drag_n_drop.h"
#include "farm_map/drag/drag_size.h"
#include "farm_map/drag/map2d_drag_n_drop.h"
#include "farm_map/save/spawn_prefs.h"

namespace Map2DragNDrop {

struct Occupation;

// What is about to be spawned: the argument of OnBeforeSpawnDragNDrop. The preferences live for the
// raise only (null: none given).
struct SpawnDragNDropInfo {
    MetaWorld::ObjectType type = MetaWorld::ObjectType::None;
    MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None;
    int level = 0;
    const MetaWorld::SpawnPrefs* prefs = nullptr;
};

// The farm's placement engine: the list of every map cell, the registry of every draggable on the
// map, footprints and cell lookups, the placement of an item when it is dropped or spawned, and the
// read-only searches the merge and the room checks ask for. One per farm scene.
//
// Cells and draggables returned by the lookups are valid until the end of the current call.
//
// Placement of a draggable D of size s, on a target cell (see PutOnGridBySize):
//   F      the footprint at the target; it fits when it has all of its cells.
//   hold   the cell D's item stands on (its main cell), when interactable and still its own.
//   r      the midpoint of D's first and fourth corner points: where D was dropped.
//   1. F does not fit: to the free fitting spot nearest to r, else home (hold).
//   2. F is free (or the item's own): there.
//   3. F is taken and pushing is not allowed: to the nearest spot, else home.
//   4. Pushing allowed: every other item on F goes to the free spot nearest to its own reference
//      point, away from F and from each other's new cells, then D takes F. When one of them finds no
//      spot, nothing is pushed; on a map with no free spot at all, D swaps with an item of its size
//      standing exactly on F; otherwise D goes to the nearest spot or home.
//   Cells change at once, pictures glide (or jump when quick). A placement that finds nowhere to go
//   logs "Didn't find new area and failed to locate on start area!", leaves every cell as it was and
//   answers false.
class Map2dGridManager final : public engine::Component {
  public:
    Map2dGridManager() = default;

    // --- Scene data
    // The map; grid-position lookups go through it, and the map learns of this engine in turn.
    void SetMatrix(MetaWorld::WorldTilemapMeta* matrix) {
        worldTilemapMeta_ = matrix;
        if (matrix != nullptr) {
            matrix->SetGridManager(this);
        }
    }
    // Every cell of the map, in a fixed order: ties of the nearest-cell searches follow it.
    void SetAreas(const std::vector<MetaWorld::MetaWorldTile*>& areas);
    void SetCamera(engine::Camera* camera) { camera_ = camera; }
    void SetDragNDropsHolder(engine::Transform* holder);
    // Where a placement by grid position goes when its cell does not take items.
    void SetSpawnArea(MetaWorld::MetaWorldTile* cell) { spawnArea_ = cell; }

    [[nodiscard]] MetaWorld::WorldTilemapMeta* Matrix() const { return worldTilemapMeta_.Get(); }
    // The live cells, in list order.
    [[nodiscard]] std::vector<MetaWorld::MetaWorldTile*> Areas() const;
    // The camera set, else the scene's main camera, which is then kept.
    [[nodiscard]] engine::Camera* MainCamera() const;
    // The parent of the objects the map facade creates; null when the scene gave none.
    [[nodiscard]] engine::Transform* DragNDropsHolder() const;
    [[nodiscard]] MetaWorld::MetaWorldTile* SpawnArea() const { return spawnArea_.Get(); }

    // --- Registry
    // Appends the draggable, gives it the next number (from 1, never reused), raises OnAddDragNDrop,
    // then OnAddNewDragNDrop when preferences are given and do not come from the save game.
    void AddDragNDrop(Map2dDragNDrop& dragNDrop, const MetaWorld::SpawnPrefs* spawnPrefs);
    // Raises OnBeforeSpawnDragNDrop (note the order of its fields differs from the arguments').
    void BeforeSpawnDragNDrop(MetaWorld::ObjectType itemType, int level, MetaWorld::ObjectSort objectSort,
                              const MetaWorld::SpawnPrefs* spawnPrefs);
    // Every registered draggable, in registration order; entries whose object is gone read null.
    [[nodiscard]] const std::vector<engine::Ref<Map2dDragNDrop>>& DragNDrops() const {
        Compact();
        return dragNDrops_;
    }
    // The live registered draggables of type T, in registration order.
    template <class T>
    [[nodiscard]] std::vector<T*> GetItemDragNDropsOfType() const {
        std::vector<T*> found;
        for (const auto& ref : dragNDrops_) {
            if (auto* item = dynamic_cast<T*>(ref.Get())) {
                found.push_back(item);
            }
        }
        return found;
    }
    // The items of the entries destroy themselves, in list order.
    void DestroyAreaItem(const std::vector<AreaItemDragNDrop*>& items);
    // Every given item (every registered one for null) takes its resting drawing order, and its
    // focus marker the order below it.
    void UpdateGridItemsSortingOrder(const std::vector<AreaItemDragNDrop*>* itemsDesired = nullptr);

    // --- Footprints and cell lookups
    // The footprint of that size at the main cell, main cell first: the further cells that exist
    // and are interactable (never a cell outside the matrix), less the occupied ones with freeOnly
    // and the non-interactable ones with interactableOnly. Empty without a main cell. The item fits
    // when the list has GetDragSizeCount(size) cells.
    [[nodiscard]] std::vector<MetaWorld::MetaWorldTile*> GetQueue(
        MetaWorld::MetaWorldTile* metaWorldTileUnderTouch, DragSize size, bool freeOnly,
        bool interactableOnly) const;
    // The interactable cell at that position (clamped into the matrix); null when it is not
    // interactable, or with an error in the log when no cell is there.
    [[nodiscard]] MetaWorld::MetaWorldTile* GetAreaByGridPosition(engine::Vector2Int gridPosition) const;
    // The interactable cell under the world point (a ray test for "MatrixItem" objects). With
    // lookNearest and nothing hit, the points 0.5 below, 0.5 left, 0.25 right and 0.25 above are
    // tried in that order.
    [[nodiscard]] MetaWorld::MetaWorldTile* FindAreaByWorldPosition(engine::Vector2 position,
                                                                    bool lookNearest) const;
    // The first cell in list order that the item occupies (not necessarily its main cell).
    [[nodiscard]] MetaWorld::MetaWorldTile* FindAreaByGridItem(const MetaWorld::IGridItem& gridItem) const;
    // The first registered draggable, in registration order, of the item on that cell.
    [[nodiscard]] Map2dDragNDrop* FindDragNDropByTile(const MetaWorld::MetaWorldTile* metaWorldTile) const;

    // --- Placement (each answers whether the item now stands on the grid)
    // On the interactable cell at that position, else on the spawn area; never pushes.
    [[nodiscard]] bool PutOnGrid(Map2dDragNDrop& dragNDrop, engine::Vector2Int gridPosition, bool quick);
    // On that cell (none: the nearest spot or home).
    [[nodiscard]] bool PutOnGrid(Map2dDragNDrop& dragNDrop, MetaWorld::MetaWorldTile* metaWorldTileUnderTouch,
                                 bool quick, bool pushOnIfOccupied);
    // On the cell under the world point (with the nearby probes); without one, on the nearest spot
    // when not pushing, and refused (logged) when pushing.
    [[nodiscard]] bool PutOnGrid(Map2dDragNDrop& dragNDrop, engine::Vector2 worldPosition, bool quick,
                                 bool pushOnIfOccupied);
    // On the cell the ray hit.
    [[nodiscard]] bool PutOnGrid(Map2dDragNDrop& dragNDrop, const engine::RaycastHit2D& raycastHit,
                                 bool quick, bool pushOnIfOccupied);
    // On the cell under the draggable's reference point.
    [[nodiscard]] bool PutOnGridUnderDraggable(Map2dDragNDrop& dragNDrop, bool quick, bool pushOnIfOccupied);
    // On the free fitting spot nearest to the point.
    [[nodiscard]] bool PutOnGridNearestPoint(Map2dDragNDrop& dragNDrop, engine::Vector2 point, bool quick,
                                             bool pushOnIfOccupied);
    // The placement itself; `itemDragNDrop` is `dragNDrop` as a map item's draggable.
    [[nodiscard]] bool PutOnGridBySize(Map2dDragNDrop& dragNDrop, AreaItemDragNDrop& itemDragNDrop,
                                       MetaWorld::MetaWorldTile* metaWorldTileUnderTouch, bool quick,
                                       bool pushOnIfOccupied);
    // The draggables' Release: a dropped item is placed with pushing, gliding, unless it is being
    // merged away. The point is not used.
    void OnReleaseItem(Map2dDragNDrop& dragNDrop, engine::Vector2 worldPosition);

    // --- Nearest spots
    // The interactable (and, unless evenOccupied, free) cells not in `except`, nearest first to the
    // point (ties in list order): for size One the first `amount`; for the other sizes every one
    // whose whole footprint exists, is interactable, free and outside `except` (evenOccupied then
    // changes nothing).
    [[nodiscard]] std::vector<MetaWorld::MetaWorldTile*> FindNearestTile(
        int amount, engine::Vector2 targetPosition, std::span<MetaWorld::MetaWorldTile* const> except,
        DragSize size, bool evenOccupied) const;
    // The first of those, or null.
    [[nodiscard]] MetaWorld::MetaWorldTile* FindNearestTile(engine::Vector2 position,
                                                            std::span<MetaWorld::MetaWorldTile* const> except,
                                                            DragSize size, bool evenOccupied) const;
    // The free interactable cells not in `except`, then the cells of `include` that are not among
    // them yet (those count even when occupied or excepted), nearest first to the point: for size
    // One the first `amount`; for the others every one whose footprint is whole and interactable and
    // whose cells are each free and not excepted, or included.
    [[nodiscard]] std::vector<MetaWorld::MetaWorldTile*> FindNearestTile(
        int amount, engine::Vector2 targetPosition, std::span<MetaWorld::MetaWorldTile* const> except,
        std::span<MetaWorld::MetaWorldTile* const> include, DragSize size) const;
    // The fitting spot nearest to the world origin, or null.
    [[nodiscard]] MetaWorld::MetaWorldTile* FindFreeArea(std::span<MetaWorld::MetaWorldTile* const> except,
                                                         std::span<MetaWorld::MetaWorldTile* const> include,
                                                         DragSize size) const;

    // --- Map queries
    // The group of items equal to the focus item (kind, sort and level) connected to the start cell
    // through the four grid neighbours of their footprints, in discovery order; never the focus item.
    [[nodiscard]] std::vector<AreaItemDragNDrop*> FindMerge(
        const AreaItemDragNDrop& focusDragNDrop, MetaWorld::MetaWorldTile* metaWorldTileDefault) const;
    // The first other item of the dragged one's kind and level under one of its corner points, in
    // corner order, with the cell under that item's first corner point; both null for none.
    [[nodiscard]] std::pair<AreaItemDragNDrop*, MetaWorld::MetaWorldTile*> IsUnderAreaAnItem(
        const AreaItemDragNDrop& dragNDrop) const;
    // The map item on that cell (through its main cell) when of that kind and level; any sort.
    [[nodiscard]] AreaItemDragNDrop* IsUnderAreaAnItem(int level, MetaWorld::ObjectType itemType,
                                                       const MetaWorld::MetaWorldTile* metaWorldTile) const;
    [[nodiscard]] AreaItemDragNDrop* IsUnderAreaAnItem(int level, MetaWorld::ObjectType itemType,
                                                       engine::Vector2 position) const;
    // An interactable neighbour of the position, probed in the order (x, y-1), (x+1, y), (x-1, y),
    // (x, y+1): never the cell at the position itself nor one of `exceptTiles`, occupied or not.
    [[nodiscard]] MetaWorld::MetaWorldTile* GetNearAreaByGridPosition(
        engine::Vector2Int gridPposition, std::span<MetaWorld::MetaWorldTile* const> exceptTiles) const;
    // The interactable cell at the probe unless it is one of the listed cells (with the test on).
    [[nodiscard]] MetaWorld::MetaWorldTile* FindCellForNear(
        engine::Vector2Int gridPposition, std::span<MetaWorld::MetaWorldTile* const> exceptTiles,
        bool ckeckOrigin) const;

    // --- Events
    // Before an item's object is created.
    [[nodiscard]] static engine::EventView<const SpawnDragNDropInfo&> OnBeforeSpawnDragNDrop() {
        return onBeforeSpawnDragNDrop().View();
    }
    // Every registration, after the number is given; the item is not yet bound to its record nor placed.
    [[nodiscard]] static engine::EventView<Map2dDragNDrop&> OnAddDragNDrop() {
        return onAddDragNDrop().View();
    }
    // A registration of an item new to the map (preferences given, not from the save game), after
    // OnAddDragNDrop.
    [[nodiscard]] static engine::EventView<Map2dDragNDrop&> OnAddNewDragNDrop() {
        return onAddNewDragNDrop().View();
    }

  private:
    void OnEnable() override;
    void OnDisable() override;

    static engine::Event<const SpawnDragNDropInfo&>& onBeforeSpawnDragNDrop();
    static engine::Event<Map2dDragNDrop&>& onAddDragNDrop();
    static engine::Event<Map2dDragNDrop&>& onAddNewDragNDrop();

    // The item's self-destruction: it leaves the registry and frees every cell it holds.
    void GridItemOnSelfDestroy(MetaWorld::GridItem& gridItem);

    // A cell at a grid position, without logging; null outside the matrix or where there is none.
    [[nodiscard]] MetaWorld::MetaWorldTile* CellAt(engine::Vector2Int gridPosition,
                                                   bool interactableOnly) const;
    [[nodiscard]] MetaWorld::MetaWorldTile* FindAreaByRay(engine::Vector2 position) const;
    [[nodiscard]] AreaItemDragNDrop* AsItem(Map2dDragNDrop& dragNDrop) const;

    // Placement steps.
    [[nodiscard]] MetaWorld::MetaWorldTile* HoldCell(const MetaWorld::GridItem& item, DragSize size) const;
    [[nodiscard]] Occupation OccupationOf(const MetaWorld::GridItem& item) const;
    [[nodiscard]] bool PushAndPlace(MetaWorld::GridItem& item, Map2dDragNDrop& dragNDrop,
                                    MetaWorld::MetaWorldTile& target,
                                    const std::vector<MetaWorld::MetaWorldTile*>& footprint,
                                    MetaWorld::MetaWorldTile* hold, MetaWorld::MetaWorldTile* nearest,
                                    std::vector<MetaWorld::MetaWorldTile*>& except, bool quick);
    [[nodiscard]] bool TryToNearest(MetaWorld::MetaWorldTile* nearest, MetaWorld::MetaWorldTile* hold,
                                    MetaWorld::GridItem& gridItem, Map2dDragNDrop& dragNDrop, bool quick);
    [[nodiscard]] bool AutoMove(MetaWorld::GridItem& gridItem, Map2dDragNDrop& dragNDrop,
                                MetaWorld::MetaWorldTile& mainMetaWorldTile, bool quick,
                                const std::vector<MetaWorld::MetaWorldTile*>& queue);
    // The nearest spots; `limit` results at most, `include` as in the form with included cells.
    [[nodiscard]] std::vector<MetaWorld::MetaWorldTile*> NearestTiles(
        size_t limit, engine::Vector2 targetPosition, std::span<MetaWorld::MetaWorldTile* const> except,
        const std::vector<MetaWorld::MetaWorldTile*>* include, DragSize size, bool evenOccupied) const;
    // Frees the item's main cell (whatever its interactable flag) and with it its further cells.
    void ReleaseCellsOf(MetaWorld::IGridItem& gridItem);
    // The registry's slot of the item's draggable, as a search in order from the front finds it.
    [[nodiscard]] size_t SlotOf(const MetaWorld::GridItem& gridItem) const;
    // Takes the emptied slots out, keeping the order of the rest.
    void Compact() const;

    // Scene data.
    engine::Ref<MetaWorld::WorldTilemapMeta> worldTilemapMeta_;
    mutable engine::Ref<engine::Camera> camera_;
    std::vector<engine::Ref<MetaWorld::MetaWorldTile>> areas_;
    engine::Ref<engine::GameObject> dragNDropsHolder_;
    engine::Ref<MetaWorld::MetaWorldTile> spawnArea_;

    // Run time.
    int indexer_ = 0;  // the last number given
    // A removed draggable leaves an empty slot, taken out at the next read of the whole list or
    // once half the slots are empty: a farm taken down item by item costs no walk per item.
    mutable std::vector<engine::Ref<Map2dDragNDrop>> dragNDrops_;
    mutable std::vector<size_t> emptied_;
    struct Registered {
        engine::Ref<Map2dDragNDrop> dragNDrop;
        size_t slot = 0;  // in dragNDrops_
    };
    // The first registered draggable of each map item, so that a cell finds its item's draggable
    // without a walk over the registry (the merge search asks for every cell of a group).
    mutable std::unordered_map<const MetaWorld::IGridItem*, Registered> byItem_;
    // Item draggables registered without their item or after another of the same item: while there
    // are any, the registry's first match may not be the indexed one, and removal searches in order.
    int unindexed_ = 0;
    std::unordered_set<const MetaWorld::MetaWorldTile*> areaSet_;  // areas_, to ask membership

    engine::Subscription onSelfDestroy_;
    engine::Subscription onRelease_;
};

}  // namespace Map2DragNDrop
