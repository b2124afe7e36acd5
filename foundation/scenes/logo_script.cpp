/*
 * Moves on from the logo to the loader's first scene after a real-time delay.
 */
#include "foundation/scenes/logo_script.h"

#include "engine/platform/log.h"
#include "foundation/scenes/scene_loader.h"

void LogoScript::Start() {
    Invoke(
        [] {
            using Prototype::SceneLoaderCore::Helpers::SceneLoader;
            // Looked up when the timer fires, so a loader created during the wait is found.
            if (SceneLoader* loader = SceneLoader::Instance()) {
                loader->SwitchToScene(loader->firstScene);
            } else {
                engine::Log::Error("The logo has no scene loader to move on with");
            }
        },
        time, engine::TimeMode::Real);
}
