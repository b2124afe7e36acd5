#pragma once

// A loader scene shaped like the game's, without the game: the kept loader with its fader canvas,
// the logo view and the dynamic view (one small skeleton each), and plain scenes to switch to.
// For the tests of scene loading and of what drives it.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_core_init.h"
#include "foundation/scenes/dynamic_loading_screen_view.h"
#include "foundation/scenes/main_logo_view.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/ui_fader.h"

namespace hayloft::testing {

using Prototype::SceneLoaderCore::Helpers::SceneLoader;
using Prototype::SceneLoaderCore::Helpers::TLoadingScreen;
using Prototype::SceneLoaderCore::Helpers::UIFader;

constexpr const char* kLoadingSkeleton = R"({
  "name": "Loading",
  "animations": [
    {"name": "ShowUp", "duration": 0.5},
    {"name": "Idle", "duration": 1.0},
    {"name": "Hide", "duration": 0.5}
  ]
})";

inline engine::SkeletonAnimation* AddLoadingSkeleton(engine::GameObject& object) {
    auto* skeleton = object.AddComponent<engine::SkeletonAnimation>();
    const auto data = engine::SkeletonData::FromJson(nlohmann::json::parse(kLoadingSkeleton), "Loading");
    skeleton->SetSkeletonData(std::make_shared<const engine::SkeletonData>(*data));
    return skeleton;
}

// The loader object of "LoaderScene", switching to `firstScene` (through `logoScene` when set).
inline void BuildLoaderRig(const std::string& firstScene, const std::string& logoScene = "") {
    auto* root = engine::GameObject::Create("SceneLoader");
    auto* loader = root->AddComponent<SceneLoader>();
    root->AddComponent<Audio::AudioCoreInit>();
    loader->firstScene = firstScene;
    loader->logoScene = logoScene;

    auto* canvasObject = engine::GameObject::Create("LoadingCanvas", root);
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasGroup>();
    auto* fader = canvasObject->AddComponent<UIFader>();

    auto* logo = engine::GameObject::Create("MainLogoScreen", canvasObject);
    auto* logoView = logo->AddComponent<MainLogoView>();
    logoView->_views = {AddLoadingSkeleton(*engine::GameObject::Create("Logo", logo))};
    auto* bar = engine::GameObject::Create("ProgressBar", logo);
    auto* fill = bar->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);

    auto* dynamic = engine::GameObject::Create("DynamicScreen", canvasObject);
    dynamic->SetActive(false);
    auto* dynamicView = dynamic->AddComponent<DynamicLoadingScreenView>();
    dynamicView->_bgView = engine::GameObject::Create("Background", dynamic)->AddComponent<engine::Image>();
    dynamicView->_mainView = AddLoadingSkeleton(*engine::GameObject::Create("Figure", dynamic));

    fader->_slider = fill;
    fader->_screenViews = {logo, dynamic};
    fader->_dynamicLoadingView = dynamicView;
}

// "LoaderScene" with the rig, and the plain scenes "Farm" and "Puzzle", each with one object named
// after it.
inline void RegisterLoaderRigScenes(const std::string& firstScene = "Farm",
                                    const std::string& logoScene = "") {
    engine::SceneManager::RegisterScene("LoaderScene",
                                        [firstScene, logoScene] { BuildLoaderRig(firstScene, logoScene); });
    for (const char* name : {"Farm", "Puzzle"}) {
        engine::SceneManager::RegisterScene(name, [name] { engine::GameObject::Create(name); });
    }
}

// The dynamic view's sound sounds now.
inline bool LoadScreenSoundPlays() {
    for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
        if (source->clip() != nullptr && source->clip()->name() == "load_screen" && source->isPlaying()) {
            return true;
        }
    }
    return false;
}

}  // namespace hayloft::testing
