/*
 * Runs a single cell lock: its look, its payment and the item released when its group opens.
 * SetActivity derives the flags, visibility and cell access from the requested state, and
 * SpentPoints calls it once the price is reached. The group, reached through ProgressExtension,
 * decides when content may appear. A released item is held in pendingContent_ until the map
 * accepts it, so a failed placement can be repeated. Shown parts are built on first need, so
 * methods that display something call MakeShownParts before they read the progress view.
 */
#include "farm_map/regions/world_virtual_area.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "farm_map/regions/lock_progress_extension.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/services/map_facade.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/stream_group.h"

namespace MetaWorld {

// One event shared by the locks of a world, so a listener such as the registry subscribes once and
// is told which lock opened.
engine::Event<WorldVirtualArea&>& WorldVirtualArea::onUnlock() {
    static engine::PerWorld<engine::Event<WorldVirtualArea&>> event("OnUnlock");
    return *event;
}

// The group must be set before the lock changes state or is paid: SetActivity uses it on every
// call.
LockProgressExtension& WorldVirtualArea::ProgressExtension() const {
    HAYLOFT_ASSERT(progressExtension_ != nullptr, "a cell lock without its group");
    return *progressExtension_;
}

// Without a cell the answer is the default position, not an error.
engine::Vector2Int WorldVirtualArea::CellPosition() const {
    const MetaWorldTile* tile = metaWorldTile_.Get();
    return tile == nullptr ? engine::Vector2Int{} : tile->PositionOnTilemap();
}

void WorldVirtualArea::SetCellInteractable(bool value) const {
    if (MetaWorldTile* tile = metaWorldTile_.Get()) {
        tile->SetInteractable(value);
    }
}

// Only stores what is needed to build the parts later; nothing is created here.
void WorldVirtualArea::SetShownPartsMaker(ShownPartsMaker make, engine::Vector2 cellSize, int order) {
    makeShownParts_ = make;
    cellSize_ = cellSize;
    sortingOrder_ = order;
}

void WorldVirtualArea::MakeShownParts() {
    // The maker is cleared before it runs, so the parts are built once, and a nested call from
    // inside the maker does nothing.
    if (const ShownPartsMaker make = std::exchange(makeShownParts_, nullptr)) {
        make(*this, cellSize_, sortingOrder_);
    }
}

// b asks for a visible lock and inClouds for a hidden one; with both false the cell is open. So
// (true, false) can be tapped and paid, (true, true) is locked under clouds, and (false, false) is
// unlocked. isUnlocking only selects how the clouds go away.
void WorldVirtualArea::SetActivity(bool b, bool inClouds, bool isUnlocking) {
    // An open lock needs no parts, so none are built for it. This comes before the references
    // below are read, because building may fill them.
    if (b || inClouds) {
        MakeShownParts();
    }
    isUnlocked_ = !b && !inClouds;
    isInClouds_ = inClouds;
    if (engine::Collider2D* collider = collider_.Get()) {
        collider->SetEnabled(b && !inClouds);
    }
    if (engine::SpriteRenderer* picture = spriteRenderer_.Get()) {
        picture->SetEnabled(b);
    }
    VirtualAreaProgress* progress = progress_.Get();
    if (progress != nullptr) {
        progress->HideCanvas();
        if (!isUnlocked_) {
            progress->SetPreviewSortingOrder(WorldTilemapMeta::SortingOrderAt(CellPosition()));
        }
    }
    LockProgressExtension& group = ProgressExtension();
    if (b) {
        if (progress != nullptr) {
            progress->SetRendererVisible(!inClouds);
        }
        SetCellInteractable(false);
    } else {
        const WorldVirtualArea* main = group.MainWorldVirtualArea();
        // Once paid, only the group's main lock may keep its display, and only while the group
        // can't spawn its content yet. The other paid locks hide theirs.
        const bool isMain = main != nullptr && main->Index() == index_;
        if (progress != nullptr) {
            progress->SetRendererVisible(!inClouds && isMain && !group.CanSpawnContent());
        }
        // A paid cell stays closed to the player until the group can spawn its content.
        SetCellInteractable(group.CanSpawnContent());
    }
    if (!inClouds && progress != nullptr) {
        if (CloudsView* clouds = progress->Clouds()) {
            if (isUnlocking) {
                clouds->HideAsUnlock();
            } else {
                clouds->HideAsDisable();
            }
        }
    }
    // Locks of the group that were paid earlier were set up while it was still incomplete. When
    // the group is open, each of them is freed and its display hidden here, not only the lock this
    // call is about.
    if (group.IsOpen()) {
        auto open = [](const WorldVirtualArea* lock) {
            if (lock == nullptr) {
                return;
            }
            lock->SetCellInteractable(true);
            if (VirtualAreaProgress* view = lock->Progress()) {
                view->SetRendererVisible(false);
            }
        };
        open(group.MainWorldVirtualArea());
        for (const engine::Ref<WorldVirtualArea>& queued : group.QueueAreaLocks()) {
            open(queued.Get());
        }
    }
    stateChanged_.Raise(*this);
}

// Adds the amount and opens the lock when nothing is left. Overpaying also opens it: at a price of
// 50 with 45 paid, an amount of 10 leaves -5. It should be called for unpaid locks, since the
// opening steps run whenever the remainder is zero or less.
void WorldVirtualArea::SpentPoints(int amount, bool isSeed) {
    MakeShownParts();  // the payment shows the progress display
    VirtualAreaProgress* progress = progress_.Get();
    if (progress == nullptr) {
        engine::Log::Error("A cell lock without its progress view can't be paid");
        return;
    }
    progress->spentPoints += amount;
    if (progress->pointsToUnlock - progress->spentPoints <= 0) {
        isUnlocked_ = true;
        // The state is settled first, so the group and the OnUnlock listeners already see this
        // lock as open. A payment that isn't from seed clears the clouds in the unlock manner.
        SetActivity(false, false, !isSeed);
        ProgressExtension().OnAreaLockOpened();
        (void)Audio::AudioController::PlaySound(OpenTileClip, Audio::StreamGroup::FX, 0.5f);
        OnUnlockInvoke();
    }
    progress->UpdateText();
    progress->ShowStatus();
    // On an opening payment this is the second stateChanged_, after the one in SetActivity;
    // areaChanged_ comes once per payment, when the spent points and text are up to date.
    stateChanged_.Raise(*this);
    areaChanged_.Raise(*this);
}

// What is still to pay, while the progress field of the same name is the full price. Without a
// progress view the answer is 0, as for a paid lock.
int WorldVirtualArea::PointsToUnlock() const {
    const VirtualAreaProgress* progress = progress_.Get();
    return progress == nullptr ? 0 : progress->pointsToUnlock - progress->spentPoints;
}

// True only when the item was placed. False can mean that there is nothing to give or that the
// item now waits for room; pendingContent_ tells them apart.
bool WorldVirtualArea::SpawnLockedItem() {
    const VirtualAreaProgress* progress = progress_.Get();
    if (progress == nullptr || !ProgressExtension().CanSpawnContent(*this)) {
        return false;
    }
    // Stored before placing, so that a failed attempt leaves the item waiting.
    pendingContent_ = progress->GetSpawnData(CellPosition());
    if (pendingContent_ == nullptr) {
        return false;
    }
    const engine::Vector3 at = WorldPosition();
    if (Services::IMapFacade* map = Services::MapFacade::Installed()) {
        map->PlayAreaLockVFX({at.x, at.y});
    }
    return RetryPendingContent();
}

// True means nothing is waiting any more, including when nothing was.
bool WorldVirtualArea::RetryPendingContent() {
    if (pendingContent_ == nullptr) {
        return true;
    }
    const SpawnPrefs prefs(pendingContent_, SpawnPositionMode::SelfGripPosition, false,
                           SpawnFromMode::MapTile, SpawnMoveMode::Instantly, {});
    // The facade puts it on its own cell, else wherever it fits; without room it shows its tip, and the
    // item waits here: a reward is never dropped.
    Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr) {
        engine::Log::Error("No map to put an item on");
        return false;
    }
    if (!map->InstantiateAreaItemOnSelfGridPosition(pendingContent_, true, &prefs)) {
        return false;
    }
    // Released only after the map has accepted it; the early returns above keep it for the next
    // try.
    pendingContent_ = nullptr;
    return true;
}

bool WorldVirtualArea::RetryPendingContentQuietly() {
    if (pendingContent_ == nullptr) {
        return true;
    }
    Services::IMapFacade* map = Services::MapFacade::Installed();
    // Asking for room first avoids the facade's tip, which a failed placement would show.
    if (map == nullptr || !map->CanSpawnObject(*pendingContent_, false)) {
        return false;
    }
    return RetryPendingContent();
}

// Makes the item wait again without placing it or playing the effect. The lock must already be
// open, so its saved state has to be applied first.
bool WorldVirtualArea::RestorePendingContent() {
    const VirtualAreaProgress* progress = progress_.Get();
    if (progress == nullptr || !isUnlocked_ || !ProgressExtension().CanSpawnContent(*this)) {
        return false;
    }
    pendingContent_ = progress->GetSpawnData(CellPosition());
    return pendingContent_ != nullptr;
}

void WorldVirtualArea::OnUnlockInvoke() {
    onUnlock().Raise(*this);
}

engine::Vector3 WorldVirtualArea::WorldPosition() const {
    return gameObject().transform().position();
}

// Looks at the lock's own renderer, then at its children, then at the parts not built yet. If none
// of these exists the sprite is empty.
engine::Sprite WorldVirtualArea::TileSprite() const {
    if (const auto* own = gameObject().GetComponent<engine::SpriteRenderer>()) {
        return own->sprite();
    }
    if (const auto* child = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        return child->sprite();
    }
    if (makeShownParts_ != nullptr) {
        return engine::Sprite(TileSpriteName, cellSize_);  // the picture it would be built with
    }
    return {};
}

// Null keeps the current view and only refreshes it. A new view is announced through stateChanged_
// before it receives the lock's index and sorting order.
void WorldVirtualArea::UpdateRenderer(VirtualAreaProgress* obj) {
    if (obj != nullptr) {
        progress_ = obj;
        stateChanged_.Raise(*this);
    }
    if (VirtualAreaProgress* progress = progress_.Get()) {
        progress->index = index_;
        progress->SetPreviewSortingOrder(WorldTilemapMeta::SortingOrderAt(CellPosition()));
        progress->UpdateRenderer();
    }
}

void WorldVirtualArea::ShowStatusOnTap() {
    if (!Map2DragNDrop::Map2dDragNDropCore::CanTap()) {
        return;
    }
    // A lock that was open from the start may not have its parts yet, and the status display
    // belongs to them.
    MakeShownParts();
    if (VirtualAreaProgress* progress = progress_.Get()) {
        progress->ShowStatus();
    }
}

void WorldVirtualArea::OnReleaseClick() {
    ShowStatusOnTap();
}

// A quick second tap is still a tap on the lock.
void WorldVirtualArea::OnDoubleClick() {
    ShowStatusOnTap();
}

}  // namespace MetaWorld
