/*
 * Runs the play button: it saves the farm, checks that the data store and a life are there, then
 * starts the scene switch. Each failed check returns with _pressed still false, so the button can
 * be tried again.
 */
#include "farm_map/puzzle_handoff/merge_to_in_game_adapter.h"

#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/scenes/scene_manager.h"
#include "farm_map/services/lives_store.h"
#include "farm_map/services/map_facade.h"
#include "foundation/kit/persistable_so.h"
#include "foundation/scenes/scene_loader.h"

namespace MetaWorld {

void MergeToInGameAdapter::PlayInGame() {
    if (_pressed) {
        return;
    }
    Services::IMapFacade* map = Services::MapFacade::Installed();
    // Saving comes before the checks, so a press that is turned away still saves. The result is
    // ignored and does not hold up the switch.
    if (map != nullptr) {
        (void)map->SaveGame();
    }
    if (Kestrin::PersistableSO::Instance() == nullptr) {
        engine::Log::Warning("No data-asset store: the puzzle level is not entered");
        return;
    }
    // No value means there is no lives store, which is different from zero lives: only zero shows
    // the tip.
    const std::optional<int> lives = Services::LivesStore::CurrentCountLives();
    if (!lives) {
        engine::Log::Warning("No lives store: the puzzle level is not entered");
        return;
    }
    engine::Log::Info("lives: " + std::to_string(*lives));
    if (*lives < 1) {
        if (map != nullptr) {
            map->ShowTipLivesMissing();
        }
        return;
    }
    // A refused switch leaves the button usable, so that the player is not stuck on the farm.
    using Prototype::SceneLoaderCore::Helpers::SceneLoader;
    // The scene loader is preferred; without one the engine loads the scene directly.
    if (SceneLoader* loader = SceneLoader::Instance(); loader != nullptr) {
        _pressed = loader->SwitchToScene(scene);
    } else {
        _pressed = engine::SceneManager::LoadSceneAsync(scene) != nullptr;
        if (!_pressed) {
            engine::Log::Error("No scene named " + scene);
        }
    }
}

}  // namespace MetaWorld
