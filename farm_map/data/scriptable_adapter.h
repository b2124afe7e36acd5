#pragma once

#include <memory>
#include <string>

#include "engine/core/per_world.h"
#include "farm_map/data/animals_balance.h"
#include "farm_map/data/currencies_balance.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/merge/merge_data.h"
#include "foundation/kit/debug_utility_settings.h"

namespace MetaWorld {

// The five data assets of the farm, loaded once before the first scene and read by every subsystem.
class ScriptableAdapter {
  public:
    // Loads "DebugSettings", "MetaGameObjects", "MergeData", "AnimalsBalance" and "CurrenciesBalance"
    // in that order, then checks them. A missing or unreadable asset throws std::runtime_error whose
    // one line names it, its file and what is wrong (the game cannot run without its content); the
    // other assets stay set.
    static void Init();
    // Each asset, or null before Init (or when its load failed).
    [[nodiscard]] static const DebugUtility::DebugUtilitySettings* DebugSettings() {
        return debugSettings_->get();
    }
    [[nodiscard]] static const ::MetaWorld::MetaGameObjects* MetaGameObjects() {
        return metaGameObjects_->get();
    }
    [[nodiscard]] static const MergeSystem::MergeData* MergeData() { return mergeData_->get(); }
    [[nodiscard]] static const ::MetaWorld::AnimalsBalance* AnimalsBalance() {
        return animalsBalance_->get();
    }
    [[nodiscard]] static const ::MetaWorld::CurrenciesBalance* CurrenciesBalance() {
        return currenciesBalance_->get();
    }

    // The steps of Init. LoadResources never throws: an asset that cannot be loaded is left null and
    // its reason kept. CheckResources throws for the first one missing, with that reason.
    static void LoadResources();
    static void CheckResources();

  private:
    static inline engine::PerWorld<std::shared_ptr<DebugUtility::DebugUtilitySettings>> debugSettings_;
    static inline engine::PerWorld<std::shared_ptr<::MetaWorld::MetaGameObjects>> metaGameObjects_;
    static inline engine::PerWorld<std::shared_ptr<MergeSystem::MergeData>> mergeData_;
    static inline engine::PerWorld<std::shared_ptr<::MetaWorld::AnimalsBalance>> animalsBalance_;
    static inline engine::PerWorld<std::shared_ptr<::MetaWorld::CurrenciesBalance>> currenciesBalance_;
};

}  // namespace MetaWorld
