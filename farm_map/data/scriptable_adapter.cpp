/*
 * Loads the farm's data assets and stops the start when one is missing. Loading and checking are
 * separate passes joined by a map of failure reasons: Load leaves a null asset and a reason, and
 * Check later turns these into an exception. LoadResources must therefore run before
 * CheckResources.
 */
#include "farm_map/data/scriptable_adapter.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/per_world.h"
#include "engine/resources/resources.h"
#include "foundation/kit/debug_utility_prefs.h"

namespace MetaWorld {
namespace {

// Why each asset that could not be loaded is missing, by name; read by CheckResources.
std::map<std::string, std::string, std::less<>>& LoadErrors() {
    static engine::PerWorld<std::map<std::string, std::string, std::less<>>> errors;
    return *errors;
}

template <class Asset>
std::shared_ptr<Asset> Load(const char* name) {
    std::string error;
    const auto json = engine::Resources::LoadJson(name, &error);
    const std::string file = (engine::Resources::DataRoot() / (std::string(name) + ".json")).string();
    // Valid JSON that is an array or a bare value is refused here, before FromJson looks for
    // fields in it.
    if (json && !json->is_object()) {
        error = file + " holds no JSON object";
    } else if (json) {
        try {
            return std::make_shared<Asset>(Asset::FromJson(*json));
        } catch (const std::exception& e) {
            error = "the content of " + file + " does not fit: " + e.what();
        }
    }
    // Not logged here: the start stops with one message naming the asset and the reason.
    LoadErrors()[name] = error;
    return nullptr;
}

template <class Asset>
void Check(const std::shared_ptr<Asset>& asset, const char* name) {
    if (asset != nullptr) {
        return;
    }
    const auto reason = LoadErrors().find(name);
    // The text "not loaded" appears when the check runs with no load attempt recorded for that
    // asset.
    throw std::runtime_error("the data asset \"" + std::string(name) + "\" cannot be loaded (" +
                             (reason == LoadErrors().end() ? std::string("not loaded") : reason->second) +
                             "); the game cannot start without it");
}

}  // namespace

void ScriptableAdapter::Init() {
    LoadResources();
    CheckResources();
}

void ScriptableAdapter::LoadResources() {
    // Drops the reasons of an earlier load, so a later check cannot report an outdated one.
    LoadErrors().clear();
    *debugSettings_ = Load<DebugUtility::DebugUtilitySettings>("DebugSettings");
    DebugUtility::DebugUtilityPrefs::SetSettings(*debugSettings_);
    *metaGameObjects_ = Load<::MetaWorld::MetaGameObjects>("MetaGameObjects");
    *mergeData_ = Load<MergeSystem::MergeData>("MergeData");
    *animalsBalance_ = Load<::MetaWorld::AnimalsBalance>("AnimalsBalance");
    *currenciesBalance_ = Load<::MetaWorld::CurrenciesBalance>("CurrenciesBalance");
}

// The order decides which failure is named: with both the catalogue and the debug settings
// missing, the message names the catalogue.
void ScriptableAdapter::CheckResources() {
    Check(*metaGameObjects_, "MetaGameObjects");
    Check(*mergeData_, "MergeData");
    Check(*animalsBalance_, "AnimalsBalance");
    Check(*currenciesBalance_, "CurrenciesBalance");
    Check(*debugSettings_, "DebugSettings");
}

}  // namespace MetaWorld
