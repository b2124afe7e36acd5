#include "farm_map/debug/progress_reset.h"

#include <string>

#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/debug/reload_farm_scene.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "farm_map/save/trash_uses.h"
#include "farm_map/services/boosters.h"
#include "farm_map/services/progress_reset_services.h"
#include "foundation/ui/zeth_timer_utils.h"
#include "foundation/ui/zeth_timer_view.h"

namespace SaveSystem {
namespace {

// What else an earlier game leaves behind that a first launch must not find: what the last puzzle
// level paid, the boosters it stocked, the chests it left for the farm, the weeds' clocks, the
// trash's uses and the lock contents waiting for room.
void DeleteLeftoverProgress() {
    for (const char* key : {MetaWorld::CurrencySystemAdapter::LastEarnPrefsName,
                            MetaWorld::CurrencySystemAdapter::LastResiduePrefsName,
                            "TimeStartGlobalOvergrowth", "TimeStartLocalOvergrowth",
                            "CanSpawnLocalOvergrowth", MetaWorld::WorldAreas::WaitingContentPrefsName}) {
        engine::Preferences::DeleteKey(key);
    }
    engine::Preferences::DeleteKey(TrashUses::PreferenceKey);
    Chests::ChestsDatabase::RemoveAllChests();
    using MetaWorld::Services::Boosters;
    for (const Boosters booster :
         {Boosters::TowTruck, Boosters::MonsterTruck, Boosters::Combine, Boosters::Four}) {
        engine::Preferences::DeleteKey("Booster_" + std::string(MetaWorld::Services::ToString(booster)));
    }
}

}  // namespace

bool ProgressReset::ResetGameDataOnDestroy() {
    using MetaWorld::CurrencySystemAdapter;
    using MetaWorld::Services::ProgressResetServices;
    Zeth::ZethTimerUtils::RemoveAllTimers();
    // A game without the exchange or the parcels still drops their keys, as those features would.
    if (!ProgressResetServices::DiscardNeighborData()) {
        engine::Preferences::SetString("neighbor_exchange_state", "");
        engine::Preferences::SetInt("neighbor_exchange_counter", 0);
    }
    if (!ProgressResetServices::ResetParcelProgress()) {
        for (const char* key :
             {"parcel_delivery_state", "parcel_delivery_progress_state", "parcel_delivery_low_cost_count"}) {
            engine::Preferences::DeleteKey(key);
        }
    }
    MetaWorld::PuzzleToMeta::PuzzleVerifierCore::SetState(MetaWorld::PuzzleToMeta::PuzzleVerifierState::None);
    for (const char* key : {"parcel_delivery_tutorial", "starter_box", "CurrentLevel", "DogHouseCooldown",
                            "intro_3d", "puzzle_looped_level"}) {
        engine::Preferences::DeleteKey(key);
    }
    engine::Preferences::SetInt("task_last_id", -1);
    engine::Preferences::DeleteKey("start_values_initializer");
    DeleteLeftoverProgress();
    (void)engine::Preferences::Save();  // a failed write is logged by the store
    (void)ProgressResetServices::RemoveTutorialData();
    // Through the facade, so that every counter hears of its new balance; Tracks first.
    const auto whole = [](int balance) { return balance > 0 ? balance : 0; };
    (void)CurrencySystemAdapter::TracksSpend(whole(CurrencySystemAdapter::TracksGet()));
    (void)CurrencySystemAdapter::CoinsSpend(whole(CurrencySystemAdapter::CoinsGet()));
    (void)CurrencySystemAdapter::SeedsSpend(whole(CurrencySystemAdapter::SeedsGet()));
    (void)CurrencySystemAdapter::WoodsSpend(whole(CurrencySystemAdapter::WoodsGet()));
    (void)CurrencySystemAdapter::CrystalsSpend(whole(CurrencySystemAdapter::CrystalsGet()));
    (void)CurrencySystemAdapter::StarsSpend(whole(CurrencySystemAdapter::StarsGet()));
    const bool removed = SaveSystemCore::RemoveDataFile();
    // Whatever read the game during the reset (listeners of the balances) cached the old one.
    SaveSystemAdapter::ClearData();
    return removed;
}

bool ProgressReset::RemoveAllGameDataNRestart() {
    const bool removed = ResetGameDataOnDestroy();
    SaveSystemCore::SetSystemLocked(true);
    (void)MetaWorld::ReloadFarmScene();
    return removed;
}

}  // namespace SaveSystem
