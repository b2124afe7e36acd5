/*
 * Hands the load to the scene loader and returns its answer, or without a loader starts an
 * asynchronous load, where null means refusal. True there means started, not finished.
 */
#include "farm_map/debug/reload_farm_scene.h"

#include "engine/platform/log.h"
#include "engine/scenes/scene_manager.h"
#include "foundation/scenes/scene_loader.h"

namespace MetaWorld {

bool ReloadFarmScene() {
    if (auto* loader = Prototype::SceneLoaderCore::Helpers::SceneLoader::Instance()) {
        return loader->SwitchToScene("MergeMainScene");  // the loader logs a refusal
    }
    if (engine::SceneManager::LoadSceneAsync("MergeMainScene") == nullptr) {
        engine::Log::Error("Cannot load the scene MergeMainScene");
        return false;
    }
    return true;
}

}  // namespace MetaWorld
