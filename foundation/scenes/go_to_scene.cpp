/*
 * Hands the scene name to the scene loader and returns its answer.
 */
#include "foundation/scenes/go_to_scene.h"

#include "foundation/scenes/scene_loader.h"

bool GoToScene::GoTo(const std::string& scene) {
    return Prototype::SceneLoaderCore::Helpers::SceneLoader::SwitchThroughLoader(scene);
}
