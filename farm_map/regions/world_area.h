#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "farm_map/cells/meta_world_tile.h"
#include "farm_map/regions/region_ui.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/spawn_prefs.h"

namespace MetaWorld {

class WorldAreas;
class WorldVirtualArea;

// One region of the farm: a set of cells that starts hidden under clouds. Once the player holds the
// Tracks it needs (Tracks are never spent), a tap on its label reveals it: the clouds vanish and
// every cell becomes a visible lock that seed energy then pays cell by cell. It is open when every
// lock is paid. Its record in the save game's region list follows every change of its locks.
//
// States, none goes back: in clouds -> revealing (the reveal routine runs) -> revealed -> open.
class WorldArea final : public engine::Component {
  public:
    static constexpr float kRevealDelay = 0.88f;  // s, game time: the label's unlock animation

    // --- Scene data
    void SetRegistry(WorldAreas* registry);
    void SetRegionUI(RegionUI* label) { regionUI_ = label; }
    [[nodiscard]] RegionUI* Label() const { return regionUI_.Get(); }
    void SetAreas(const std::vector<MetaWorldTile*>& cells);
    // The region's cells, in their fixed order. Valid until the end of the current call.
    [[nodiscard]] std::vector<MetaWorldTile*> Areas() const;

    // --- Save
    // From the record (a RegionData), or from the scene's flags without one; then the label's text,
    // visibility and try-open action. isNew and spawnPrefs are not used. A lock's record with a
    // negative payment is not applied (the lock stays as the scene has it) but kept: the region's
    // record writes it back until the player pays into that lock. A lock listed twice is applied once.
    void OnCreate(const std::shared_ptr<SaveSystem::ISaveData>& saveData, bool isNew,
                  const SpawnPrefs* spawnPrefs);
    // A new record of the region and its locks; null (logged) when a cell has no lock.
    [[nodiscard]] std::shared_ptr<SaveSystem::RegionData> ObjectState() const;
    // Replaces the region's record in the save game's region list, or appends it.
    void SaveRegionProgress() const;

    // --- Reveal
    // Reveals a clouded region when the Tracks reach its need; nothing is spent, nothing shown when
    // short, nothing done for a region already out of the clouds.
    void TryToUnlock();
    // Starts the reveal unless one runs. The region leaves the clouds at once.
    void Unlock();
    // Debug: a clouded region revealed with every lock paid at once; others are left alone.
    void ForceUnlock();
    [[nodiscard]] bool IsUnlocking() const { return _isUnlocking; }

    // --- Label and clouds
    void UpdateUI();
    void UpdateCloudsSortingOrder();
    void SetUIVisibility(bool v);

    [[nodiscard]] int PointsToUnlock() const { return pointsToUnlock; }
    // "World Area [4], tracks 12" and ", money {0}" for a positive second figure.
    [[nodiscard]] std::string GetWorldAreaTitle() const;

    // How a saved region's lock records apply, in order, when the region is neither open nor in the
    // clouds (open wins over clouds, and either sets every lock): each record applies once, one
    // paid below nothing goes to `refused` instead, and the walk stops at the first record for a
    // lock that `find` does not find, which it returns (null when every record was walked); `apply`
    // is given the record and what `find` found. The region builder reads it ahead to build the
    // locks that end open without their shown parts.
    template <class Find, class Apply, class Refused>
    static const SaveSystem::AreaLockData* WalkSavedLocks(const SaveSystem::RegionData& data, Find find,
                                                          Apply apply, Refused refused) {
        std::vector<const SaveSystem::AreaLockData*> walked;
        for (const std::shared_ptr<SaveSystem::AreaLockData>& saved : data.areaLockData) {
            if (saved == nullptr || std::ranges::find(walked, saved.get()) != walked.end()) {
                continue;
            }
            walked.push_back(saved.get());
            if (saved->spentPoints < 0) {
                refused(saved);
            } else if (const auto found = find(saved->id); !found) {
                return saved.get();
            } else {
                apply(*saved, found);
            }
        }
        return nullptr;
    }

    // --- Events
    // After a reveal has finished and the region's record is written; the argument is the region.
    [[nodiscard]] static engine::EventView<WorldArea&> OnUnlockRegion() { return onUnlockRegion().View(); }

    bool isOpen = false;       // every lock is paid
    int pointsToUnlock = 0;    // Tracks needed
    int currencyToUnlock = 0;  // the need when pointsToUnlock is not positive; orders such regions
    bool isInClouds = true;
    int id = 0;           // identity, key of the saved record
    engine::Color color;  // the editor's colour of the region; no run-time use

  private:
    void OnEnable() override;
    void OnDisable() override;
    static engine::Event<WorldArea&>& onUnlockRegion();
    [[nodiscard]] WorldAreas* Registry() const;
    [[nodiscard]] std::vector<WorldVirtualArea*> Locks() const;
    void SetAllLocks(bool b, bool inClouds) const;
    void LoadSaveData(const SaveSystem::RegionData& data);
    void OnAreaChanged();
    engine::Routine UnlockRoutine();

    engine::Ref<WorldAreas> worldAreas_;
    engine::Ref<RegionUI> regionUI_;
    std::vector<engine::Ref<MetaWorldTile>> areas_;
    std::vector<std::shared_ptr<SaveSystem::AreaLockData>> keptLocks_;  // saved, out of range, not applied
    bool _isUnlocking = false;
    engine::Subscription tracksChanged_;
    std::vector<engine::Subscription> lockChanges_;
};

}  // namespace MetaWorld
