/*
 * Grants the current level's booster as soon as the component is enabled: Check looks up which
 * booster the level unlocks, and Change records its stock and its open flag in the preferences.
 */
#include "puzzle/rules/booster_manager.h"

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"

namespace InGame {

void BoosterManager::OnEnable() {
    Check();
}

void BoosterManager::Check() {
    if (const std::optional<Boosters> booster =
            BoosterData::UnlockedAt(engine::Preferences::GetInt("CurrentLevel", 0))) {
        Change(*booster);
    }
}

void BoosterManager::Change(Boosters booster) {
    const std::string open = BoosterData::OpenKey(booster);
    if (engine::Preferences::GetInt(open, 0) == 1) {
        return;
    }
    // A stock of 2 becomes 5 here; the open flag written next stops a later call from adding
    // again.
    const std::string stock = BoosterData::StockKey(booster);
    // What the farm gave before the unlock is kept.
    engine::Preferences::SetInt(stock, engine::Preferences::GetInt(stock, 0) + kUnlockStock);
    engine::Preferences::SetInt(open, 1);
    (void)engine::Preferences::Save();
    engine::Log::Info("Booster unlocked: " + std::string(MetaWorld::Services::ToString(booster)));
}

}  // namespace InGame
