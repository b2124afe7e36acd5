/*
 * Sends a click on to the scene loader with the stored target.
 */
#include "foundation/scenes/go_to_scene_button.h"

#include "foundation/scenes/scene_loader.h"

void GoToSceneButton::OnButtonClick() {
    Click();
}

bool GoToSceneButton::Click() {
    return Prototype::SceneLoaderCore::Helpers::SceneLoader::SwitchThroughLoader(target);
}
