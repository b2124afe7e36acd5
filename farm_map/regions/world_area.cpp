/*
 * Runs one region of the farm through its states: under clouds, revealed with locks to pay, and
 * open. OnCreate sets the state from a save record or the present fields, then sets up the label.
 * A tap on the label leads through TryToUnlock to UnlockRoutine, which lifts the clouds, activates
 * the unpaid locks, saves and announces the reveal. After that, lock changes arrive at
 * OnAreaChanged, which works out isOpen again and saves. The locks are looked up through the
 * registry, so it must be set before the region is enabled or created.
 */
#include "farm_map/regions/world_area.h"

#include <algorithm>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/routines/awaits.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/regions/world_virtual_area.h"
#include "farm_map/save/save_system_adapter.h"

namespace MetaWorld {

// One event serves the regions together, so a listener tells them apart by the argument it
// receives.
engine::Event<WorldArea&>& WorldArea::onUnlockRegion() {
    static engine::PerWorld<engine::Event<WorldArea&>> event("OnUnlockRegion");
    return *event;
}

void WorldArea::SetRegistry(WorldAreas* registry) {
    worldAreas_ = registry;
}

WorldAreas* WorldArea::Registry() const {
    return worldAreas_.Get();
}

void WorldArea::SetAreas(const std::vector<MetaWorldTile*>& cells) {
    areas_.assign(cells.begin(), cells.end());
}

// Cells whose reference no longer resolves are left out, so the result can be shorter than the
// list given to SetAreas.
std::vector<MetaWorldTile*> WorldArea::Areas() const {
    std::vector<MetaWorldTile*> cells;
    for (const engine::Ref<MetaWorldTile>& cell : areas_) {
        if (MetaWorldTile* tile = cell.Get()) {
            cells.push_back(tile);
        }
    }
    return cells;
}

// Looked up afresh on each call. Without a registry the list is empty, and loops over it do
// nothing.
std::vector<WorldVirtualArea*> WorldArea::Locks() const {
    const WorldAreas* registry = Registry();
    return registry == nullptr ? std::vector<WorldVirtualArea*>{} : registry->GetAreaLocks(*this);
}

void WorldArea::OnEnable() {
    tracksChanged_ = CurrencySystemAdapter::OnTracksChanged().Subscribe([this](int) { UpdateUI(); });
    // Old subscriptions go first, or enabling twice would save the region twice per lock change.
    // Locks the registry gains after this point are not heard until the next enabling.
    lockChanges_.clear();
    for (WorldVirtualArea* lock : Locks()) {
        lockChanges_.push_back(lock->AreaChanged().Subscribe([this](WorldVirtualArea&) { OnAreaChanged(); }));
    }
}

void WorldArea::OnDisable() {
    tracksChanged_.Reset();
    lockChanges_.clear();
}

// Here b true means locked: an open region passes false. The last argument is false because this
// sets a state at once; UnlockRoutine passes true for the reveal.
void WorldArea::SetAllLocks(bool b, bool inClouds) const {
    for (WorldVirtualArea* lock : Locks()) {
        lock->SetActivity(b, inClouds, false);
    }
}

void WorldArea::OnCreate(const std::shared_ptr<SaveSystem::ISaveData>& saveData, bool /*isNew*/,
                         const SpawnPrefs* /*spawnPrefs*/) {
    if (const auto* record = dynamic_cast<const SaveSystem::RegionData*>(saveData.get())) {
        LoadSaveData(*record);
    } else {
        // With no region record the state comes from the fields as they were set up, for instance
        // isOpen false and isInClouds true for locks under clouds.
        SetAllLocks(!isOpen, isInClouds);
    }
    if (RegionUI* label = regionUI_.Get()) {
        label->UpdateInfo(pointsToUnlock, currencyToUnlock);
        // Must follow the loading above, which may have changed isInClouds.
        label->SetVisible(isInClouds);
        // The label keeps this action in its own list, so it holds a Ref rather than a bare
        // pointer: if the region goes first, the tap does nothing.
        label->AddTryOpenAction([ref = engine::Ref<WorldArea>(this)] {
            if (WorldArea* region = ref.Get()) {
                region->TryToUnlock();
            }
        });
    }
}

void WorldArea::LoadSaveData(const SaveSystem::RegionData& data) {
    isOpen = data.isOpen;
    isInClouds = data.isInClouds;
    if (isOpen) {  // open wins over clouds
        SetAllLocks(false, false);
        return;
    }
    if (isInClouds) {
        SetAllLocks(true, true);
        return;
    }
    // Single lock records count only from here on, for a region that is revealed but not fully
    // open; the two cases above treat the locks alike and ignore them.
    const std::vector<WorldVirtualArea*> locks = Locks();
    const auto lockOf = [&](int lockId) {
        const auto found = std::ranges::find_if(locks, [&](const WorldVirtualArea* lock) {
            // A lock without a progress view has no id to compare, so it is never matched.
            return lock->Progress() != nullptr && lock->Progress()->id == lockId;
        });
        return found == locks.end() ? nullptr : *found;
    };
    // Emptied first, so a second load does not carry over records from the one before. ObjectState
    // writes the kept records back.
    keptLocks_.clear();
    const SaveSystem::AreaLockData* unknown = WalkSavedLocks(
        data, lockOf,
        [&](const SaveSystem::AreaLockData& saved, WorldVirtualArea* lock) {
            lock->Progress()->spentPoints = saved.spentPoints;
            lock->SetActivity(!saved.isOpen, false, false);
        },
        [&](const std::shared_ptr<SaveSystem::AreaLockData>& saved) {
            engine::Log::Warning("The saved lock " + std::to_string(saved->id) + " of region " +
                                 std::to_string(id) + " has paid " + std::to_string(saved->spentPoints) +
                                 ", less than nothing: it stays locked and its record is kept");
            keptLocks_.push_back(saved);
        });
    if (unknown != nullptr) {
        engine::Log::Error("Failt to find area lock '" + std::to_string(unknown->id) + "' in " +
                           std::to_string(id) + " region;");
    }
}

std::shared_ptr<SaveSystem::RegionData> WorldArea::ObjectState() const {
    auto record = std::make_shared<SaveSystem::RegionData>();
    record->id = id;
    record->isOpen = isOpen;
    record->isInClouds = isInClouds;
    const WorldAreas* registry = Registry();
    for (const MetaWorldTile* cell : Areas()) {
        const WorldVirtualArea* lock = registry == nullptr ? nullptr : registry->GetAreaLock(*cell);
        const VirtualAreaProgress* progress = lock == nullptr ? nullptr : lock->Progress();
        // One cell without a lock or progress gives up the whole record. SaveRegionProgress then
        // leaves the list alone, so a partial record never replaces a full one.
        if (progress == nullptr) {
            engine::Log::Error("Error saving the area lock progress! [" + std::to_string(cell->Index()) +
                               "]");
            return nullptr;
        }
        const auto kept =
            std::ranges::find_if(keptLocks_, [&](const std::shared_ptr<SaveSystem::AreaLockData>& lockData) {
                return lockData->id == progress->id;
            });
        // Say a kept record has -4 points. While the lock stands at 0 that record goes back
        // unchanged; once 2 points are paid, a new one with 2 takes its place.
        if (kept != keptLocks_.end() && progress->spentPoints == 0) {
            record->areaLockData.push_back(*kept);  // nothing paid since the start: the record as it was
            continue;
        }
        auto saved = std::make_shared<SaveSystem::AreaLockData>();
        saved->id = progress->id;
        saved->spentPoints = progress->spentPoints;
        // Worked out from the points, not read from the lock: 5 paid of 5 is open, 4 of 5 is not.
        saved->isOpen = progress->spentPoints >= progress->pointsToUnlock;
        record->areaLockData.push_back(std::move(saved));
    }
    return record;
}

void WorldArea::SaveRegionProgress() const {
    std::shared_ptr<SaveSystem::RegionData> record = ObjectState();
    if (record == nullptr) {
        return;
    }
    auto& list = SaveSystem::SaveSystemAdapter::Data().MapItemsData();
    // The list holds other map items too, so a match needs both the type and the id. Replacing the
    // match instead of appending keeps repeated saves from piling up records of one region.
    const auto found = std::ranges::find_if(list, [&](const std::shared_ptr<SaveSystem::ISaveData>& item) {
        const auto* region = dynamic_cast<const SaveSystem::RegionData*>(item.get());
        return region != nullptr && region->id == id;
    });
    if (found != list.end()) {
        *found = std::move(record);
    } else {
        list.push_back(std::move(record));
    }
}

void WorldArea::OnAreaChanged() {
    const std::vector<WorldVirtualArea*> locks = Locks();
    // Worked out before the save, so that the payment which opens the last lock is stored together
    // with the region's open state.
    isOpen = std::ranges::all_of(locks, [](const WorldVirtualArea* lock) { return lock->IsUnlocked(); });
    SaveRegionProgress();
}

// The Tracks are compared, not deducted. With a price of 0 and a second figure of 4, holding 4 is
// enough.
void WorldArea::TryToUnlock() {
    // A region is revealed once: a second reveal would announce it again.
    if (isInClouds && CurrencySystemAdapter::TracksGet() >= RegionNeed(pointsToUnlock, currencyToUnlock)) {
        Unlock();
    }
}

void WorldArea::Unlock() {
    if (!_isUnlocking) {
        (void)StartRoutine(UnlockRoutine());
    }
}

engine::Routine WorldArea::UnlockRoutine() {
    _isUnlocking = true;
    // Cleared before the delay rather than after it, so a further tap during the wait already
    // fails the test in TryToUnlock.
    isInClouds = false;
    if (RegionUI* label = regionUI_.Get()) {
        label->Unlock();
    }
    co_await engine::WaitSeconds(kRevealDelay);
    for (WorldVirtualArea* lock : Locks()) {
        // A lock already paid (the debug reveal pays them at once) stays open.
        if (!lock->IsUnlocked()) {
            lock->SetActivity(true, false, true);
        }
    }
    co_await engine::WaitFixedStep();
    // The record is stored before the event is raised, so listeners that read the save data find
    // the region revealed.
    SaveRegionProgress();
    onUnlockRegion().Raise(*this);
    _isUnlocking = false;
}

void WorldArea::ForceUnlock() {
    // Also makes a repeated call harmless: once the reveal has cleared isInClouds, nothing is paid
    // again.
    if (!isInClouds) {
        return;
    }
    Unlock();
    for (WorldVirtualArea* lock : Locks()) {
        if (!lock->IsUnlocked()) {
            lock->SpentPoints(lock->PointsToUnlock(), false);
        }
    }
}

void WorldArea::UpdateUI() {
    if (RegionUI* label = regionUI_.Get()) {
        label->UpdateInfo(pointsToUnlock, currencyToUnlock);
    }
}

void WorldArea::SetUIVisibility(bool v) {
    if (RegionUI* label = regionUI_.Get()) {
        label->SetVisible(v);
    }
}

void WorldArea::UpdateCloudsSortingOrder() {
    const WorldAreas* registry = Registry();
    const WorldTilemapMeta* map = WorldTilemapMeta::Instance();
    if (!isInClouds || registry == nullptr) {
        return;
    }
    for (const MetaWorldTile* cell : Areas()) {
        const engine::Vector2Int p = cell->PositionOnTilemap();
        WorldVirtualArea* lock = registry->GetAreaLock(*cell);
        VirtualAreaProgress* progress = lock == nullptr ? nullptr : lock->Progress();
        if (progress == nullptr) {
            continue;
        }
        // Starts from the cell's order plus 1, which stands when there is no lock below, as at a
        // hole in the map.
        progress->GrowCloudsSortingOrder(p, false);
        // The row below, clamped into the map; a hole in the map has no cell and no lock.
        const MetaWorldTile* lower =
            map == nullptr ? nullptr : map->FindArea(map->CheckPosition({p.x, p.y - 1}), false);
        const WorldVirtualArea* lowerLock = lower == nullptr ? nullptr : registry->GetAreaLock(*lower);
        if (lowerLock != nullptr) {
            // A clouded lock below brings the cover back to the cell's own order; a revealed one
            // leaves it 1 higher. With a cell order of 20 that is 20 against 21. In the bottom row
            // the clamp returns the cell itself, so its own lock decides.
            progress->GrowCloudsSortingOrder(p, lowerLock->IsInClouds());
        }
    }
}

// Figures that are not positive are left out: id 3 with 10 Tracks and no second figure gives
// "World Area [3], tracks 10".
std::string WorldArea::GetWorldAreaTitle() const {
    std::string title = "World Area [" + std::to_string(id) + "]";
    if (pointsToUnlock > 0) {
        title += ", tracks " + std::to_string(pointsToUnlock);
    }
    if (currencyToUnlock > 0) {
        title += ", money " + std::to_string(currencyToUnlock);
    }
    return title;
}

}  // namespace MetaWorld
