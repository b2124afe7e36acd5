#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "farm_map/regions/world_area.h"
#include "farm_map/regions/world_virtual_area.h"

namespace MetaWorld {

// The farm's registry of regions and cell locks: it restores every region at start, keeps the labels
// of the next regions to reveal visible, and chooses the next region and the lock seed energy pays.
// Lookups and choices are linear scans over the lists and read the locks' flags as they are now;
// each answers null when nothing matches. Ties follow the order of the lists.
class WorldAreas final : public engine::Component {
  public:
    // The ids of the locks whose item found no room when their group opened, as JSON
    // ({"lockIds":[12,40]}), written at every save of the map: such an item waits across restarts.
    static constexpr const char* WaitingContentPrefsName = "area_locks_waiting_content";

    // --- Scene data
    void SetRegions(const std::vector<WorldArea*>& regions);
    // Kept ordered by index.
    void SetAreaLocks(const std::vector<WorldVirtualArea*>& locks);
    void SetAreasNextToOpen(int count) { areasNextToOpen_ = count; }
    // Valid until the end of the current call.
    [[nodiscard]] std::vector<WorldArea*> Regions() const;
    [[nodiscard]] std::vector<WorldVirtualArea*> AreaLocks() const;

    // --- Lookups
    // The locks of the region's cells, in registry order.
    [[nodiscard]] std::vector<WorldVirtualArea*> GetAreaLocks(const WorldArea& worldArea) const;
    [[nodiscard]] WorldVirtualArea* GetAreaLock(const MetaWorldTile& metaWorldTile) const;
    [[nodiscard]] WorldVirtualArea* GetAreaLockByIndex(int areaIndex) const;
    // The lock whose cell stands at that grid position.
    [[nodiscard]] WorldVirtualArea* GetAreaLockByIndex(engine::Vector2Int gridPosition) const;
    [[nodiscard]] WorldArea* FindRegionById(int id) const;
    [[nodiscard]] int CountOfUnlockedAreas() const;
    void RemoveFromRegions(const MetaWorldTile& metaWorldTile);

    // --- Choices
    // The regions whose labels show: the cheapest areasNextToOpen under clouds; empty when none.
    [[nodiscard]] std::vector<WorldArea*> GetNextRegions() const;
    [[nodiscard]] WorldArea* GetNextRegionInClouds() const;
    // The revealed region being paid.
    [[nodiscard]] WorldArea* GetNextRegionClosed() const;
    // The lock seed energy starting at `position` pays; a region found with nothing left to pay is
    // marked open and null is answered for this call.
    [[nodiscard]] WorldVirtualArea* GetNextAreaLock(engine::Vector2 position);
    // Within the region: the cheapest unpaid lock (by full price, then distance from `position`),
    // preferring one next to an open lock.
    [[nodiscard]] WorldVirtualArea* FilterAreaLocks(const WorldArea& worldArea,
                                                    engine::Vector2 position) const;
    // The cheapest unpaid lock of the region being paid.
    [[nodiscard]] WorldVirtualArea* GetNextAreaLock();

    // --- Refreshes
    void UpdateRegionsLocks();
    void UpdateCloudsSortingOrder();

    // --- Unlocks (debug tools)
    void UnlockNextAreaLock();
    void UnlockAllAreaLocks();
    void UnlockNextRegion();
    void DebugForceUnlockNextRegion();
    void DebugForceUnlockAllRegions();

  private:
    enum class RegionFilter { Clouded, Closed };

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // False (logged) at a record that is no region record: the restore stops there.
    [[nodiscard]] bool LoadSaveData();
    void OnUnlockRegion(WorldArea& worldArea);
    void OnAnyUnlock(WorldVirtualArea& opened);
    // The items still waiting from the last run wait again; their ids are written at every save.
    void RestoreWaitingContent();
    void SaveWaitingContent() const;
    // Once the map is restored, whenever room may have appeared (an item left the map or was put
    // somewhere else, a lock opened): the waiting items that fit now are placed.
    void RetryWaitingContent();
    [[nodiscard]] std::vector<WorldArea*> ChooseRegions(RegionFilter filter) const;

    std::vector<engine::Ref<WorldArea>> regions_;
    std::vector<engine::Ref<WorldVirtualArea>> areaLocks_;  // by index
    std::vector<int> lockIndices_;                          // areaLocks_' indices, for a binary search
    int areasNextToOpen_ = 3;                               // labels shown at once; default 3
    bool roomMayHaveAppeared_ = false;
    engine::Subscription unlockRegion_;
    engine::Subscription unlock_;
    engine::Subscription itemLeft_;
    engine::Subscription itemPlaced_;
};

}  // namespace MetaWorld
