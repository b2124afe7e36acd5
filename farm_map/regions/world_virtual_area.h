#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "farm_map/cells/i_tile_data.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/regions/virtual_area_progress.h"
#include "farm_map/save/area_item_data.h"
#include "foundation/camera/i_clickable.h"

namespace MetaWorld {

class LockProgressExtension;

// The lock over one cell of a region. Under its region's clouds it is closed and hidden; once the
// region is revealed it stands on the cell, visible and tappable, and the cell under it takes no
// items; seed energy pays points into it until its price is reached and it opens. The locks of one
// group all have to open before the group's main lock releases the item it hides.
//
// | SetActivity(b, inClouds, unlocking) | use                            | lock                          |
// cell         |
// |-------------------------------------|--------------------------------|-------------------------------|--------------|
// | true, true, false                   | region under clouds            | closed, no taps, no preview   |
// unusable     | | true, false, true                   | region being revealed          | closed, tappable,
// cover fades | unusable     | | true, false, false                  | restored lock, region revealed | as
// above, cover gone at once  | unusable     | | false, false, any                   | opened or restored open
// lock   | open, preview only on the     | usable once  | |                                     | | main lock
// of an open group... | group opens  |
class WorldVirtualArea final : public engine::Component,
                               public TilemapExtension::ITileData,
                               public Zeth::IClickable {
  public:
    static constexpr const char* OpenTileClip = "open_tile";    // played in FX when a payment opens it
    static constexpr const char* TileSpriteName = "area_lock";  // the closed lock's picture

    // --- Scene data
    [[nodiscard]] int Index() const { return index_; }
    void SetIndex(int value) { index_ = value; }
    [[nodiscard]] MetaWorldTile* MetaWorldTileToLock() const { return metaWorldTile_.Get(); }
    void SetMetaWorldTileToLock(MetaWorldTile* tile) { metaWorldTile_ = tile; }
    [[nodiscard]] VirtualAreaProgress* Progress() const { return progress_.Get(); }
    void SetProgress(VirtualAreaProgress* progress) { progress_ = progress; }
    void SetCollider(engine::Collider2D* collider) { collider_ = collider; }
    [[nodiscard]] engine::Collider2D* Collider() const { return collider_.Get(); }
    void SetAreaLockRenderer(engine::SpriteRenderer* renderer) { spriteRenderer_ = renderer; }
    [[nodiscard]] engine::SpriteRenderer* AreaLockRenderer() const { return spriteRenderer_.Get(); }
    // The group the lock belongs to; every lock has one (a lone lock is its own group's main lock).
    void SetProgressExtension(std::shared_ptr<LockProgressExtension> group) {
        progressExtension_ = std::move(group);
    }
    [[nodiscard]] LockProgressExtension& ProgressExtension() const;
    // A lock that stands open from the start is built without what a player sees of a lock (its
    // picture, collider, progress display, cover and price label): `make` builds them, at the
    // cell's size and drawing order, should the lock ever need them. Open locks never close again.
    using ShownPartsMaker = void (*)(WorldVirtualArea& lock, engine::Vector2 cellSize, int order);
    void SetShownPartsMaker(ShownPartsMaker make, engine::Vector2 cellSize, int order);

    // --- State
    [[nodiscard]] bool IsUnlocked() const { return isUnlocked_; }
    [[nodiscard]] bool IsInClouds() const { return isInClouds_; }
    // b: closed and standing on the cell (the table above).
    void SetActivity(bool b, bool inClouds, bool isUnlocking);
    // Pays points (no upper bound). Reaching the price opens the lock: seed energy hides its clouds at
    // once, other payments let them vanish. Only ever called on a lock that is not open.
    void SpentPoints(int amount, bool isSeed);
    // Price minus paid points; negative when overpaid.
    [[nodiscard]] int PointsToUnlock() const;
    // The group's item on this (main) lock's cell once the whole group is open: false when there is
    // nothing to make or it could not be placed (then it waits; see RetryPendingContent).
    bool SpawnLockedItem();
    // An item that found no room when its group opened: tried again on its cell or the nearest free
    // one. True when it now stands on the map (or nothing was waiting).
    bool RetryPendingContent();
    // The same, only when the map has room for it now, so that a retry of its own accord never
    // shows the map-is-occupied tip.
    bool RetryPendingContentQuietly();
    [[nodiscard]] bool HasPendingContent() const { return pendingContent_ != nullptr; }
    // A restored lock whose item was still waiting at the last save waits again; false (nothing
    // waits) unless this is the main lock of an open group with something to release.
    bool RestorePendingContent();
    void OnUnlockInvoke();
    [[nodiscard]] engine::Vector3 WorldPosition() const;
    [[nodiscard]] engine::Sprite TileSprite() const override;

    // --- Editor preparation
    void UpdateRenderer(VirtualAreaProgress* obj);
    void Validate() { UpdateRenderer(nullptr); }

    // --- Events
    // After every payment; the argument is this lock.
    [[nodiscard]] engine::EventView<WorldVirtualArea&> AreaChanged() { return areaChanged_.View(); }
    // After anything that may change whether it stands closed, lies under clouds or what it still
    // asks (its activity, a payment); the argument is this lock.
    [[nodiscard]] engine::EventView<WorldVirtualArea&> StateChanged() { return stateChanged_.View(); }
    // After a payment has opened a lock; the argument is that lock.
    [[nodiscard]] static engine::EventView<WorldVirtualArea&> OnUnlock() { return onUnlock().View(); }

    // --- Taps: a tap shows the progress display while item taps are allowed
    void OnClick() override {}
    void OnReleaseClick() override;
    void OnDoubleClick() override;
    void OnSwipe() override {}

  private:
    // Builds the parts left out, once; nothing for a lock built whole.
    void MakeShownParts();
    static engine::Event<WorldVirtualArea&>& onUnlock();
    void ShowStatusOnTap();
    [[nodiscard]] engine::Vector2Int CellPosition() const;
    void SetCellInteractable(bool value) const;

    int index_ = 0;  // the locked cell's index
    engine::Ref<MetaWorldTile> metaWorldTile_;
    engine::Ref<VirtualAreaProgress> progress_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    std::shared_ptr<LockProgressExtension> progressExtension_;
    bool isUnlocked_ = false;
    bool isInClouds_ = false;
    std::shared_ptr<SaveSystem::AreaItemData> pendingContent_;  // the group's item, waiting for room
    ShownPartsMaker makeShownParts_ = nullptr;                  // set while the shown parts are left out
    engine::Vector2 cellSize_;
    int sortingOrder_ = 0;
    engine::Event<WorldVirtualArea&> areaChanged_{"AreaChanged"};
    engine::Event<WorldVirtualArea&> stateChanged_{"LockStateChanged"};
};

}  // namespace MetaWorld
