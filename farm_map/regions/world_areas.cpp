/*
 * Restores the farm's regions and cell locks at start, then decides which labels show and which
 * lock is paid next. Start prepares the regions first, because the refresh that follows writes
 * their records and picks labels from their flags, and waiting items can only be restored to locks
 * already known to be open. The region choices go through ChooseRegions, which reads the flags
 * afresh on each call, so nothing needs to be invalidated when a region changes. Events about
 * items and locks only set roomMayHaveAppeared_; Update does the retry in a later step, once the
 * map is restored.
 */
#include "farm_map/regions/world_areas.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/platform/log.h"
#include "engine/serial/json_record.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/drag/map2d_drag_n_drop.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/services/map_facade.h"

namespace MetaWorld {
namespace {

// The preference of the locks whose item waits for room.
struct WaitingLockContents {
    std::vector<int> lockIds;  // the locks' progress ids
};
// The member's name is also the key in the stored JSON, so renaming it changes the format of the
// preference.
HAYLOFT_JSON_RECORD(WaitingLockContents, lockIds)

template <class T>
std::vector<T*> Alive(const std::vector<engine::Ref<T>>& refs) {
    // Entries whose object is gone are skipped and the order of the rest is kept; the choices
    // below rely on that order to settle ties.
    std::vector<T*> alive;
    alive.reserve(refs.size());
    for (const engine::Ref<T>& ref : refs) {
        if (T* object = ref.Get()) {
            alive.push_back(object);
        }
    }
    return alive;
}

// The full price, not what is left: a lock with 30 of 50 points paid still counts as 50, so paying
// into a lock does not change its place in the order. A lock without a progress view counts as 0
// and sorts before the priced ones.
int FullPrice(const WorldVirtualArea& lock) {
    const VirtualAreaProgress* progress = lock.Progress();
    return progress == nullptr ? 0 : progress->pointsToUnlock;
}

}  // namespace

// [SECTION] scene data and lookups

void WorldAreas::SetRegions(const std::vector<WorldArea*>& regions) {
    regions_.assign(regions.begin(), regions.end());
}

// Fills two parallel lists: lockIndices_[i] is the index of areaLocks_[i]. Both must be rebuilt
// together, as the binary searches find a position in one and read the lock from the other. The
// index is copied here, so a lock whose index changes later has to be registered again.
void WorldAreas::SetAreaLocks(const std::vector<WorldVirtualArea*>& locks) {
    std::vector<WorldVirtualArea*> sorted = locks;
    std::ranges::stable_sort(sorted, {}, &WorldVirtualArea::Index);
    areaLocks_.assign(sorted.begin(), sorted.end());
    lockIndices_.clear();
    for (const WorldVirtualArea* lock : sorted) {
        lockIndices_.push_back(lock->Index());
    }
}

std::vector<WorldArea*> WorldAreas::Regions() const {
    return Alive(regions_);
}

std::vector<WorldVirtualArea*> WorldAreas::AreaLocks() const {
    return Alive(areaLocks_);
}

std::vector<WorldVirtualArea*> WorldAreas::GetAreaLocks(const WorldArea& worldArea) const {
    // The locks are kept by index: each cell's are found by a binary search, in the list's order.
    std::vector<int> indices;
    for (const MetaWorldTile* cell : worldArea.Areas()) {
        indices.push_back(cell->Index());
    }
    // Sorting gives the result the registry's order, and dropping repeats keeps a lock from being
    // listed twice: cells 7, 3, 7 become 3, 7.
    std::ranges::sort(indices);
    const auto [last, end] = std::ranges::unique(indices);
    indices.erase(last, end);
    std::vector<WorldVirtualArea*> locks;
    for (const int index : indices) {
        const auto first = std::ranges::lower_bound(lockIndices_, index);
        for (auto i = static_cast<size_t>(first - lockIndices_.begin());
             i < lockIndices_.size() && lockIndices_[i] == index; ++i) {
            // A lock that is gone leaves its slot in both lists, so the positions still match and
            // only the empty reference is skipped.
            if (WorldVirtualArea* lock = areaLocks_[i].Get()) {
                locks.push_back(lock);
            }
        }
    }
    return locks;
}

WorldVirtualArea* WorldAreas::GetAreaLock(const MetaWorldTile& metaWorldTile) const {
    return GetAreaLockByIndex(metaWorldTile.Index());
}

WorldVirtualArea* WorldAreas::GetAreaLockByIndex(int areaIndex) const {
    // Saving a region asks for the lock of each of its cells: no copy of the list, no walk.
    const auto first = std::ranges::lower_bound(lockIndices_, areaIndex);
    // Several locks may share an index; the first one still alive, in registration order, is the
    // answer.
    for (auto i = static_cast<size_t>(first - lockIndices_.begin());
         i < lockIndices_.size() && lockIndices_[i] == areaIndex; ++i) {
        if (WorldVirtualArea* lock = areaLocks_[i].Get()) {
            return lock;
        }
    }
    return nullptr;
}

// Compares grid positions instead of indices, so it can't use the sorted list and walks every
// lock. Locks without a cell never match.
WorldVirtualArea* WorldAreas::GetAreaLockByIndex(engine::Vector2Int gridPosition) const {
    for (WorldVirtualArea* lock : AreaLocks()) {
        const MetaWorldTile* cell = lock->MetaWorldTileToLock();
        if (cell != nullptr && cell->PositionOnTilemap() == gridPosition) {
            return lock;
        }
    }
    return nullptr;
}

WorldArea* WorldAreas::FindRegionById(int id) const {
    for (WorldArea* region : Regions()) {
        if (region->id == id) {
            return region;
        }
    }
    return nullptr;
}

int WorldAreas::CountOfUnlockedAreas() const {
    const std::vector<WorldVirtualArea*> locks = AreaLocks();
    return static_cast<int>(std::ranges::count_if(locks, &WorldVirtualArea::IsUnlocked));
}

// Matches cells by index, not by pointer, and gives every region its list back, changed or not.
// The lock of that cell stays registered: only the regions lose the cell.
void WorldAreas::RemoveFromRegions(const MetaWorldTile& metaWorldTile) {
    for (WorldArea* region : Regions()) {
        std::vector<MetaWorldTile*> cells = region->Areas();
        std::erase_if(cells,
                      [&](const MetaWorldTile* cell) { return cell->Index() == metaWorldTile.Index(); });
        region->SetAreas(cells);
    }
}

// [SECTION] choices

std::vector<WorldArea*> WorldAreas::ChooseRegions(RegionFilter filter) const {
    std::vector<WorldArea*> filtered;
    for (WorldArea* region : Regions()) {
        const bool clouded = region->isInClouds;
        // Closed means revealed but not fully paid, so a clouded region is never in that group,
        // whatever its isOpen flag says.
        if (filter == RegionFilter::Clouded ? clouded : (!region->isOpen && !clouded)) {
            filtered.push_back(region);
        }
    }
    auto byPrice = [&](int WorldArea::*price) {
        std::vector<WorldArea*> chosen;
        // A price of zero or less means the region isn't offered at that price, so one with
        // neither figure positive is never chosen.
        std::ranges::copy_if(filtered, std::back_inserter(chosen),
                             [&](const WorldArea* r) { return r->*price > 0; });
        std::ranges::stable_sort(chosen, {}, [&](const WorldArea* r) { return r->*price; });
        return chosen;
    };
    // The second price counts only when no region that passed the filter has a positive first one.
    // With Tracks needs of 12, 0 and 5 the answer is 5, 12; the region at 0 waits until the other
    // two have left the filter, even if its currencyToUnlock is lower.
    std::vector<WorldArea*> chosen = byPrice(&WorldArea::pointsToUnlock);
    return chosen.empty() ? byPrice(&WorldArea::currencyToUnlock) : chosen;
}

std::vector<WorldArea*> WorldAreas::GetNextRegions() const {
    std::vector<WorldArea*> chosen = ChooseRegions(RegionFilter::Clouded);
    // The signed comparison lets a negative count through to the clamp, which then gives an empty
    // list instead of a huge size.
    if (static_cast<int>(chosen.size()) > areasNextToOpen_) {
        chosen.resize(static_cast<size_t>(std::max(areasNextToOpen_, 0)));
    }
    return chosen;
}

WorldArea* WorldAreas::GetNextRegionInClouds() const {
    const std::vector<WorldArea*> chosen = ChooseRegions(RegionFilter::Clouded);
    return chosen.empty() ? nullptr : chosen.front();
}

WorldArea* WorldAreas::GetNextRegionClosed() const {
    const std::vector<WorldArea*> chosen = ChooseRegions(RegionFilter::Closed);
    return chosen.empty() ? nullptr : chosen.front();
}

// Not a pure lookup: it can set isOpen on the region. A null answer therefore doesn't prove that
// everything is paid, since the next call passes over the region just marked and may find a lock
// in another one.
WorldVirtualArea* WorldAreas::GetNextAreaLock(engine::Vector2 position) {
    WorldArea* region = GetNextRegionClosed();
    if (region == nullptr) {
        return nullptr;
    }
    if (WorldVirtualArea* lock = FilterAreaLocks(*region, position)) {
        return lock;
    }
    region->isOpen = true;  // written at the next refresh
    return nullptr;
}

// Sorts the unpaid locks, then takes the first one that touches an open lock. With a lock at 10
// that has no open neighbour and one at 20 that has, the one at 20 is returned; if neither has,
// the one at 10.
WorldVirtualArea* WorldAreas::FilterAreaLocks(const WorldArea& worldArea, engine::Vector2 position) const {
    std::vector<WorldVirtualArea*> candidates = GetAreaLocks(worldArea);
    std::erase_if(candidates, &WorldVirtualArea::IsUnlocked);
    auto distance = [&](const WorldVirtualArea* lock) {
        const engine::Vector3 at = lock->WorldPosition();
        return std::hypot(at.x - position.x, at.y - position.y);
    };
    std::ranges::stable_sort(candidates, [&](const WorldVirtualArea* a, const WorldVirtualArea* b) {
        const int pa = FullPrice(*a);
        const int pb = FullPrice(*b);
        // Distance decides only between equal prices.
        return pa != pb ? pa < pb : distance(a) < distance(b);
    });
    for (WorldVirtualArea* candidate : candidates) {
        const MetaWorldTile* cell = candidate->MetaWorldTileToLock();
        if (cell == nullptr) {
            continue;
        }
        const engine::Vector2Int p = cell->PositionOnTilemap();
        for (const engine::Vector2Int next :
             {engine::Vector2Int{p.x, p.y + 1}, engine::Vector2Int{p.x, p.y - 1},
              engine::Vector2Int{p.x + 1, p.y}, engine::Vector2Int{p.x - 1, p.y}}) {
            // Searches the whole farm and not just this region, so an open lock across the
            // region's border counts as a neighbour. Diagonal cells don't count.
            const WorldVirtualArea* neighbour = GetAreaLockByIndex(next);
            if (neighbour != nullptr && neighbour->IsUnlocked()) {
                return candidate;
            }
        }
    }
    // With no open neighbour anywhere, as in a region whose surroundings are all locked, the
    // cheapest lock starts it. Null means that nothing is left to pay here.
    return candidates.empty() ? nullptr : candidates.front();
}

// Unlike the choice by position, this one ignores neighbours and distance.
WorldVirtualArea* WorldAreas::GetNextAreaLock() {
    WorldArea* region = GetNextRegionClosed();
    if (region == nullptr) {
        return nullptr;
    }
    WorldVirtualArea* cheapest = nullptr;
    for (WorldVirtualArea* lock : GetAreaLocks(*region)) {
        // The strict comparison keeps the first of equally priced locks, in registry order.
        if (!lock->IsUnlocked() && (cheapest == nullptr || FullPrice(*lock) < FullPrice(*cheapest))) {
            cheapest = lock;
        }
    }
    if (cheapest == nullptr) {
        region->isOpen = true;
    }
    return cheapest;
}

// [SECTION] start and refreshes

void WorldAreas::OnEnable() {
    // The handlers capture this, so they must not outlive the component's enabled time; OnDisable
    // drops each of the four subscriptions.
    unlockRegion_ =
        WorldArea::OnUnlockRegion().Subscribe([this](WorldArea& region) { OnUnlockRegion(region); });
    unlock_ = WorldVirtualArea::OnUnlock().Subscribe([this](WorldVirtualArea& lock) { OnAnyUnlock(lock); });
    // The cells an item leaves are freed during these events: the retry waits for the next frame.
    itemLeft_ = GridItem::OnSelfDestroy().Subscribe([this](GridItem&) { roomMayHaveAppeared_ = true; });
    itemPlaced_ = Map2DragNDrop::Map2dDragNDrop::Release().Subscribe(
        [this](Map2DragNDrop::Map2dDragNDrop&, engine::Vector2) { roomMayHaveAppeared_ = true; });
}

void WorldAreas::OnDisable() {
    unlockRegion_.Reset();
    unlock_.Reset();
    itemLeft_.Reset();
    itemPlaced_.Reset();
}

void WorldAreas::Start() {
    if (!SaveSystem::SaveSystemAdapter::Data().MapItemsData().empty()) {
        // After an unreadable record the rest of the start is skipped too: no label refresh, no
        // cloud ordering, no waiting items and no save callback.
        if (!LoadSaveData()) {
            return;
        }
    } else {
        for (WorldArea* region : Regions()) {
            region->OnCreate(nullptr, false, nullptr);
        }
        UpdateRegionsLocks();
    }
    UpdateCloudsSortingOrder();
    RestoreWaitingContent();
    if (Services::IMapFacade* map = Services::MapFacade::Installed()) {
        // The callback is handed to the map, which may keep it longer than this component exists.
        // The reference is checked at each save instead of capturing this.
        const engine::Ref<WorldAreas> self = this;
        map->AddToOnSaveCallback([self] {
            if (const WorldAreas* regions = self.Get()) {
                regions->SaveWaitingContent();
            }
        });
    }
}

void WorldAreas::Update() {
    if (roomMayHaveAppeared_) {
        RetryWaitingContent();
    }
}

// Only ids are stored, and each lock makes its item again from its own progress data. Ids that
// match no lock, or a lock that refuses, are passed over. Must run after the regions are loaded,
// because a lock accepts only when it is already open.
void WorldAreas::RestoreWaitingContent() {
    const std::string text = engine::Preferences::GetString(WaitingContentPrefsName);
    if (text.empty()) {
        return;
    }
    const std::optional<WaitingLockContents> waiting = engine::FromJson<WaitingLockContents>(text);
    if (!waiting) {
        engine::Log::Warning(std::string("The waiting lock contents in \"") + WaitingContentPrefsName +
                             "\" cannot be read; they are dropped");
        return;
    }
    for (WorldVirtualArea* lock : AreaLocks()) {
        const VirtualAreaProgress* progress = lock->Progress();
        if (progress != nullptr &&
            std::ranges::find(waiting->lockIds, progress->id) != waiting->lockIds.end() &&
            lock->RestorePendingContent()) {
            roomMayHaveAppeared_ = true;  // tried once the saved items stand on the map
        }
    }
}

void WorldAreas::SaveWaitingContent() const {
    WaitingLockContents waiting;
    for (const WorldVirtualArea* lock : AreaLocks()) {
        if (lock->HasPendingContent() && lock->Progress() != nullptr) {
            waiting.lockIds.push_back(lock->Progress()->id);
        }
    }
    // With nothing waiting the key is removed, so that items placed since the last save aren't
    // restored again at the next start.
    if (waiting.lockIds.empty()) {
        engine::Preferences::DeleteKey(WaitingContentPrefsName);
    } else {
        engine::Preferences::SetString(WaitingContentPrefsName, engine::ToJson(waiting));
    }
    (void)engine::Preferences::Save();  // a failed write is logged by the store
}

void WorldAreas::RetryWaitingContent() {
    const Services::IMapFacade* map = Services::MapFacade::Installed();
    if (map == nullptr || !map->IsRestored()) {
        return;  // the saved items come first; the flag stays for the next frame
    }
    // Cleared before the loop, so an event raised while items are being placed sets it again and
    // leads to another try in the next frame.
    roomMayHaveAppeared_ = false;
    for (WorldVirtualArea* lock : AreaLocks()) {
        // The quiet variant asks for room first: this can run often, and the player shouldn't see
        // the no-room tip each time.
        if (lock->HasPendingContent()) {
            (void)lock->RetryPendingContentQuietly();
        }
    }
}

// Prepares regions in the order of the records, then those without a record. On a failed cast,
// regions handled before it stay prepared and the others are left untouched.
bool WorldAreas::LoadSaveData() {
    // A copy: preparing a region writes nothing here, but the list is the save game's.
    const auto records = SaveSystem::SaveSystemAdapter::Data().MapItemsData();
    std::unordered_set<const WorldArea*> prepared;
    for (const auto& item : records) {
        const auto region = std::dynamic_pointer_cast<SaveSystem::RegionData>(item);
        if (region == nullptr) {
            engine::Log::Error("Error reading map items from save data. Fail to cast " +
                               std::string(item == nullptr ? "null" : item->ClassName()) + " to RegionData");
            return false;
        }
        // A record whose id matches no region is skipped without a message.
        if (WorldArea* found = FindRegionById(region->id)) {
            found->OnCreate(region, false, nullptr);
            prepared.insert(found);
        }
    }
    // A region the save does not know yet (the farm grew since) starts as the scene has it.
    for (WorldArea* region : Regions()) {
        if (!prepared.contains(region)) {
            region->OnCreate(nullptr, false, nullptr);
        }
    }
    UpdateRegionsLocks();
    return true;
}

// Writes every region's record, then hides every label before showing the chosen ones, so a region
// that has dropped out of the choice loses its label.
void WorldAreas::UpdateRegionsLocks() {
    for (WorldArea* region : Regions()) {
        region->SaveRegionProgress();
        region->SetUIVisibility(false);
    }
    for (WorldArea* region : GetNextRegions()) {
        region->SetUIVisibility(true);
    }
}

void WorldAreas::UpdateCloudsSortingOrder() {
    for (WorldArea* region : Regions()) {
        region->UpdateCloudsSortingOrder();
    }
}

// A revealed region leaves the clouded group, so the next cheapest one gets its label here.
void WorldAreas::OnUnlockRegion(WorldArea& /*worldArea*/) {
    UpdateRegionsLocks();
    UpdateCloudsSortingOrder();
}

void WorldAreas::OnAnyUnlock(WorldVirtualArea& /*opened*/) {
    // A cell has come free: items that found no room when their group opened try again.
    roomMayHaveAppeared_ = true;
}

// [SECTION] unlocks

void WorldAreas::UnlockNextAreaLock() {
    if (WorldVirtualArea* lock = GetNextAreaLock()) {
        // Pays exactly what is left: with 20 of 50 already paid it spends 30. False marks the
        // payment as not coming from seed energy.
        lock->SpentPoints(lock->PointsToUnlock(), false);
    }
}

void WorldAreas::UnlockAllAreaLocks() {
    // The lock is chosen again after each payment, as the one just opened is no longer a
    // candidate. The loop ends at the first null answer.
    while (WorldVirtualArea* lock = GetNextAreaLock()) {
        lock->SpentPoints(lock->PointsToUnlock(), false);
    }
}

void WorldAreas::UnlockNextRegion() {
    if (WorldArea* region = GetNextRegionInClouds()) {
        region->TryToUnlock();
    }
}

void WorldAreas::DebugForceUnlockNextRegion() {
    WorldArea* region = GetNextRegionInClouds();
    if (region == nullptr) {
        return;
    }
    // RegionNeed is given both figures because a region without a positive Tracks need uses the
    // other one.
    const int need = RegionNeed(region->pointsToUnlock, region->currencyToUnlock);
    const int have = CurrencySystemAdapter::TracksGet();
    if (have < need) {
        // Tops up only the shortfall: with a need of 12 and 5 in hand it earns 7. The normal
        // TryToUnlock check then passes by itself.
        CurrencySystemAdapter::TracksEarn(need - have);
    }
    region->TryToUnlock();
}

void WorldAreas::DebugForceUnlockAllRegions() {
    // A region leaves the clouds as soon as its reveal starts, so the next round picks another one
    // without waiting for the animation.
    while (WorldArea* region = GetNextRegionInClouds()) {
        DebugForceUnlockNextRegion();
        if (region->isInClouds) {
            break;  // the reveal did not start (Tracks capped below the need): no endless loop
        }
    }
}

}  // namespace MetaWorld
