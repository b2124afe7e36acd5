#include "farm_map/data/scriptable_adapter.h"

#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "foundation/kit/debug_utility_prefs.h"

namespace MetaWorld {
namespace {

template <class Asset>
std::shared_ptr<Asset> Load(const char* name) {
    std::string error;
    const auto json = engine::Resources::LoadJson(name, &error);
    if (!json) {
        engine::Log::Error("Data asset \"" + std::string(name) + "\" could not be loaded: " + error);
        return nullptr;
    }
    return std::make_shared<Asset>(Asset::FromJson(*json));
}

template <class Asset>
void Check(const std::shared_ptr<Asset>& asset, const char* name) {
    if (asset == nullptr) {
        throw std::runtime_error("Data asset \"" + std::string(name) + "\" is missing from " +
                                 engine::Resources::DataRoot().string() +
                                 "; the game cannot start without it");
    }
}

}  // namespace

void ScriptableAdapter::Init() {
    LoadResources();
    CheckResources();
}

void ScriptableAdapter::LoadResources() {
    *debugSettings_ = Load<DebugUtility::DebugUtilitySettings>("DebugSettings");
    DebugUtility::DebugUtilityPrefs::SetSettings(*debugSettings_);
    *metaGameObjects_ = Load<::MetaWorld::MetaGameObjects>("MetaGameObjects");
    *mergeData_ = Load<MergeSystem::MergeData>("MergeData");
    *animalsBalance_ = Load<::MetaWorld::AnimalsBalance>("AnimalsBalance");
    *currenciesBalance_ = Load<::MetaWorld::CurrenciesBalance>("CurrenciesBalance");
}

void ScriptableAdapter::CheckResources() {
    Check(*metaGameObjects_, "MetaGameObjects");
    Check(*mergeData_, "MergeData");
    Check(*animalsBalance_, "AnimalsBalance");
    Check(*currenciesBalance_, "CurrenciesBalance");
    Check(*debugSettings_, "DebugSettings");
}

}  // namespace MetaWorld
