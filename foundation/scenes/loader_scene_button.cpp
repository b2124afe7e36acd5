#include "foundation/scenes/loader_scene_button.h"

#include "engine/storage/preferences.h"
#include "foundation/scenes/scene_loader.h"

using Prototype::SceneLoaderCore::Helpers::SceneLoader;

void LoaderSceneButton::PlayGame() {
    SceneLoader::SwitchThroughLoader("MergeMainScene");
}

void LoaderSceneButton::PlayInGame() {
    SceneLoader::SwitchThroughLoader("SampleScene");
}

void LoaderSceneButton::OffIntro() {
    engine::Preferences::SetInt(kIntroKey, 1);
}

void LoaderSceneButton::OnIntro() {
    // Any stored value counts as a seen intro; only an absent key plays it.
    engine::Preferences::DeleteKey(kIntroKey);
}
