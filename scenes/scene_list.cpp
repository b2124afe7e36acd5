#include "scenes/scene_list.h"

#include "engine/resources/resources.h"
#include "engine/scenes/scene_manager.h"
#include "scenes/loader_scene.h"

namespace scenes {

// The one list of scenes; a static library drops self-registering objects, so none are used.
void RegisterScenes() {
    engine::SceneManager::RegisterScene("LoaderScene", &BuildLoaderScene);
}

void RegisterTemplates() {}

void RegisterAll() {
    RegisterScenes();
    RegisterTemplates();
}

}  // namespace scenes
