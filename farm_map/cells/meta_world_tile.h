#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_2d.h"
#include "farm_map/cells/i_tile_data.h"
#include "farm_map/fwd.h"
#include "farm_map/items/i_grid_item.h"
#include "farm_map/services/path_node.h"

namespace MetaWorld {

// One cell of the farm map: its grid position and number, the item standing on it (as that item's
// main cell or as a further cell of an item covering several), the item that reserved it during a
// swap, and whether it accepts items and touches.
//
// Occupy and OccupyAsQueue refuse an occupied cell (unless the same item reserved it) with an error
// in the log and a false answer, leaving the cell as it was.
class MetaWorldTile final : public engine::Component, public TilemapExtension::ITileData {
  public:
    // --- Scene data
    void Setup(int index, engine::Vector2Int positionOnTilemap, bool interactable, bool isPositionInChess);
    [[nodiscard]] int Index() const { return index_; }
    [[nodiscard]] engine::Vector2Int PositionOnTilemap() const { return positionOnTilemap_; }
    [[nodiscard]] bool IsPositionInChess() const { return isPositionInChess_; }
    // Sets the object's name to "Tile {index} {value}".
    void Rename(const std::string& value);
    [[nodiscard]] engine::Vector3 WorldPosition() const;

    // The dogs' path node on the cell's object; null when it has none.
    [[nodiscard]] Services::IPathNode* node();

    // --- Touches
    [[nodiscard]] bool Interactable() const { return interactable_; }
    // Stores the flag; once the tutorial is complete the dogs' path node on the cell follows it.
    void SetInteractableFlag(bool value);
    // Switches the collider, then sets the flag as above.
    void SetInteractable(bool value);
    void SetColliderEnabled(bool value);
    // The cell's collider, found on its object at the first use.
    [[nodiscard]] engine::Collider2D* SelfCollider();

    // --- Reservation during a swap
    // False when another or the same item already holds it.
    [[nodiscard]] bool Lock(IGridItem& locker);
    // True when free or freed; false (kept) when another item holds it.
    [[nodiscard]] bool Unlock(IGridItem& locker);
    [[nodiscard]] bool IsLocked() const { return static_cast<bool>(lockedBy_); }
    [[nodiscard]] IGridItem* LockedBy() const { return lockedBy_.Get(); }

    // --- Occupation
    [[nodiscard]] bool IsOccupied() const { return isOccupied_; }
    // The occupant; null when free or when the occupant is gone.
    [[nodiscard]] IGridItem* OccupiedItem() const { return occupiedItem_.Get(); }
    // The item takes this cell as its main cell and `queue` as its further cells (their own
    // OccupyAsQueue is the caller's). The item's HoldPosition becomes this cell.
    [[nodiscard]] bool Occupy(IGridItem& gridItem, const std::vector<MetaWorldTile*>& queue);
    // The item takes this cell as a further cell of the one standing on `mainMetaWorldTile`.
    [[nodiscard]] bool OccupyAsQueue(IGridItem& gridItem, MetaWorldTile& mainMetaWorldTile);
    // Frees the cell and the further cells of its queue; nothing when `holder` is given and another
    // item stands here. `forced` changes nothing and is kept for callers.
    void Release(bool forced, IGridItem* holder = nullptr);
    // The cells the item holds now, found through an index of occupants kept by Occupy and
    // OccupyAsQueue: taking an item off the map needs no walk over every cell.
    [[nodiscard]] static std::vector<MetaWorldTile*> HeldBy(const IGridItem& gridItem);
    // Drops the item's entry once it has left the map.
    static void ForgetHolder(const IGridItem& gridItem);

    // On a main cell: the further cells of its item. Valid until the cell changes.
    [[nodiscard]] std::vector<MetaWorldTile*> Queue() const;
    [[nodiscard]] bool HasQueue() const { return hasQueue_; }
    // On a further cell: the main cell of its item, or null.
    [[nodiscard]] MetaWorldTile* IsInQueue() const;

    [[nodiscard]] engine::Sprite TileSprite() const override;

  private:
    void Awake() override;
    // Shared by both kinds of occupation: drops a reservation by the same item, else refuses an
    // occupied cell.
    [[nodiscard]] bool TakeFor(IGridItem& gridItem);
    void ReleaseStaleQueue(IGridItem* formerOccupant);
    void NoteHolder(const IGridItem& gridItem);

    int index_ = 0;
    engine::Vector2Int positionOnTilemap_;
    bool interactable_ = true;
    bool isPositionInChess_ = false;  // from the scene; no behaviour reads it

    bool isOccupied_ = false;
    engine::Ref<IGridItem> occupiedItem_;
    engine::Ref<IGridItem> lockedBy_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<Services::IPathNode> node_;  // the dogs' path node, when the cell has one
    std::vector<engine::Ref<MetaWorldTile>> queue_;
    bool hasQueue_ = false;
    engine::Ref<MetaWorldTile> isInQueue_;
};

}  // namespace MetaWorld
