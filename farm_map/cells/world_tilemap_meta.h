#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/math/vector2_int.h"
#include "engine/render/sprite_renderer.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/items/i_grid_item.h"

namespace Map2DragNDrop {
class Map2dGridManager;
}

namespace MetaWorld {

class WorldAreas;

// The farm map, one per farm scene: its size, the lookup of a cell by grid position, the drawing order
// of cells, the darkness overlay the tutorial uses to spotlight items, the tutorial's locking of free
// cells, and the tutorial's three hands.
class WorldTilemapMeta final : public engine::Component {
  public:
    static constexpr const char* GridItemTag = "MatrixItem";  // the tag of every cell's object

    // The map; null before the farm scene has made one.
    [[nodiscard]] static WorldTilemapMeta* Instance();
    // The size of the last map made; (31, 30) before any.
    [[nodiscard]] static engine::Vector2Int StaticSize() { return *staticSize_; }
    // 0, or the spotlight offset while the overlay shows.
    [[nodiscard]] static int BaseSortingOrder() { return *baseSortingOrder_; }
    // The drawing order of a cell through the map when there is one, else by the plain rule.
    [[nodiscard]] static int SortingOrderAt(engine::Vector2Int gridPosition);

    // --- Scene data (set before the map wakes)
    void SetMatrixSize(engine::Vector2Int size) { matrixSize_ = size; }
    void SetDarknessMapSpriteRenderer(engine::SpriteRenderer* overlay) {
        darknessMapSpriteRenderer_ = overlay;
    }
    void SetHandHelpers(engine::Component* dragNDrop, engine::Component* doubleTap,
                        engine::Component* singleTap);
    // The placement engine whose registered items the spotlight and the drawing orders cover.
    void SetGridManager(Map2DragNDrop::Map2dGridManager* grid);
    // The cells of the map, in scene order. The first cell of a grid position wins the lookups.
    void SetTiles(const std::vector<MetaWorldTile*>& tiles);
    [[nodiscard]] std::vector<MetaWorldTile*> Tiles() const;

    [[nodiscard]] Map2DragNDrop::Map2dGridManager* GridManager() const;
    // The scene's region registry, found on first use and kept; null without one.
    [[nodiscard]] WorldAreas* VirtualAreas() const;
    [[nodiscard]] engine::Vector2Int MatrixSize() const { return matrixSize_; }
    [[nodiscard]] const std::string& GridItemLockTag() const { return gridItemLockTag_; }
    // The tutorial's hands; the guidance knows their classes. Null when the scene gave none.
    [[nodiscard]] engine::Component* DragHandHelper() const { return dragNDropHandHelper_.Get(); }
    [[nodiscard]] engine::Component* DoubleTapHandHelper() const { return doubleTapHandHelper_.Get(); }
    [[nodiscard]] engine::Component* TapHandHelper() const { return singleTapHandHelper_.Get(); }
    void PrepareDragNDropHelper() {}
    void PrepareDoubleTapHelper() {}

    // --- Cells
    // y + StaticSize().x - x, plus BaseSortingOrder() when no spotlight set is remembered or an item
    // of it has its main cell there.
    [[nodiscard]] int GetSortingOrder(engine::Vector2Int gridPosition) const;
    // The position clamped into the matrix.
    [[nodiscard]] engine::Vector2Int CheckPosition(engine::Vector2Int position) const;
    // The first cell at the clamped position; null and an error "Can't find area by grid position:
    // (x, y)" when no cell is there; null for a cell that is not interactable when `interactableOnly`.
    [[nodiscard]] MetaWorldTile* GetAreaByGridPosition(engine::Vector2Int gridPosition,
                                                       bool interactableOnly) const;
    [[nodiscard]] MetaWorldTile* GetAreaByGridPosition(int x, int y) const;
    // The first cell at exactly that position, without clamping or logging: null outside the matrix,
    // where there is no cell, or for a cell that is not interactable when `interactableOnly`.
    [[nodiscard]] MetaWorldTile* FindArea(engine::Vector2Int gridPosition, bool interactableOnly) const;

    // --- Tutorial spotlight: the items drawn above a darkened map
    // Every map item registered with the placement engine.
    void DarknessMapShow();
    // These items; null keeps the set remembered before.
    void DarknessMapShow(const std::vector<IGridItem*>* items);
    // Fades the overlay out; the remembered set stays.
    void DarknessMapHide();
    [[nodiscard]] float DarknessAlpha() const;

    // --- Tutorial cell lock
    // Makes every free, unreserved, interactable cell not interactable, and remembers them.
    void LockFreeMapCells();
    // Makes the remembered cells interactable again; nothing when none were locked.
    void UnlockLockedMapCells();

  private:
    void Awake() override;
    void FixedUpdate() override;
    // The map items registered with the placement engine, in registration order.
    [[nodiscard]] std::vector<IGridItem*> AllItems() const;
    // Each given item (every registered one for null) takes its resting drawing order.
    void RefreshSortingOrders(const std::vector<IGridItem*>* items) const;

    static inline engine::PerWorld<engine::Vector2Int> staticSize_{31, 30};
    static inline engine::PerWorld<int> baseSortingOrder_;

    engine::Vector2Int matrixSize_{30, 30};  // cells per row and column; default 30 x 30
    std::string gridItemLockTag_ = "AreaLock";
    int addSoritnOrder_ = 200;     // drawing-order offset of spotlighted items; default 200
    float darknessValue_ = 0.41f;  // overlay alpha when shown; default 0.41
    float fadeSpeed_ = 1.0f;       // alpha per second of fixed steps (game time); default 1
    engine::Ref<engine::SpriteRenderer> darknessMapSpriteRenderer_;
    engine::Ref<engine::Component> dragNDropHandHelper_;
    engine::Ref<engine::Component> doubleTapHandHelper_;
    engine::Ref<engine::Component> singleTapHandHelper_;
    // The objects of the placement engine and the region registry, whose headers include this one.
    engine::Ref<engine::GameObject> gridManager_;
    mutable engine::Ref<engine::GameObject> worldAreas_;

    std::vector<engine::Ref<MetaWorldTile>> tiles_;
    std::unordered_map<long long, size_t> firstTileAt_;  // grid position -> index in tiles_
    std::optional<std::vector<engine::Ref<IGridItem>>> visuallySelectedItems_;  // none: never spotlighted
    std::vector<engine::Ref<MetaWorldTile>> lockedTiles_;
    float fadeTarget_ = 0.0f;
    bool fading_ = false;
};

}  // namespace MetaWorld
