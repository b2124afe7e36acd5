/*
 * Runs each scene change as a small state machine held in phase_. SwitchToScene starts a switch or
 * redirects it, the fader calls LoadScene once its screen is up, the engine's completion leads to
 * LoadSceneComplete, and the end of the fade-out leads to LoadingScreenHidden, which goes idle or
 * starts the waiting request. Without a fader the same steps call each other directly, so the
 * phases keep their order.
 */
#include "foundation/scenes/scene_loader.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/platform/log.h"
#include "engine/scenes/scene_manager.h"
#include "foundation/scenes/ui_fader.h"

namespace Prototype::SceneLoaderCore::Helpers {
namespace {

engine::Ref<SceneLoader>& InstanceRef() {
    static engine::PerWorld<engine::Ref<SceneLoader>> instance;
    return *instance;
}

void LogUnknownScene(const std::string& scene) {
    engine::Log::Error("Can't switch to the scene '" + scene + "': the game has no such scene");
}

}  // namespace

SceneLoader* SceneLoader::Instance() {
    return InstanceRef().Get();
}

void SceneLoader::Awake() {
    // The first living loader keeps the place; a later one changes nothing here and is not carried
    // across scene loads.
    if (Instance() == nullptr) {
        InstanceRef() = this;
        engine::DontDestroyOnLoad(&gameObject());
    }
}

void SceneLoader::Start() {
    // Only the kept loader leaves the loader scene: a second one would load it all over again.
    if (!isLoadOnStart || Instance() != this) {
        return;
    }
    SwitchToScene(logoScene.empty() ? firstScene : logoScene);
}

bool SceneLoader::SwitchThroughLoader(const std::string& targetScene) {
    SceneLoader* loader = Instance();
    if (loader == nullptr) {
        engine::Log::Error("Can't switch to the scene '" + targetScene + "': there is no scene loader");
        return false;
    }
    return loader->SwitchToScene(targetScene);
}

bool SceneLoader::SwitchToScene(const std::string& targetScene) {
    if (!engine::SceneManager::HasScene(targetScene)) {
        LogUnknownScene(targetScene);
        return false;
    }
    engine::Log::Info("Switching to scene: " + targetScene);
    switch (phase_) {
        case Phase::Idle:
            // Set before BeginSwitch, which reads the target at once when there is no fader.
            _targetScene = targetScene;
            BeginSwitch();
            break;
        case Phase::FadingIn:
            // LoadScene reads the target only after the fade-in, so overwriting it is enough: A,
            // then B during the fade, loads B alone.
            _targetScene = targetScene;
            break;
        case Phase::Loading:
        case Phase::FadingOut:
            // There is one waiting slot and the latest request wins: B, then C while A loads,
            // leads to C and B is dropped.
            waiting_ = targetScene;
            break;
    }
    return true;
}

void SceneLoader::BeginSwitch() {
    // Set before the fade starts: a fade of length 0 ends in its first step and calls LoadScene,
    // whose phase must not be overwritten afterwards.
    phase_ = Phase::FadingIn;
    UIFader* fader = UIFader::Instance();
    if (fader == nullptr) {
        engine::Log::Warning("No loading screen: the scene '" + _targetScene + "' loads without one");
        LoadScene();
        return;
    }
    fader->SetViewType(_currentScene == kLoaderScene ? TLoadingScreen::MainLogo : TLoadingScreen::Dynamic);
    fader->FadeIn();
}

void SceneLoader::LoadScene() {
    if (phase_ == Phase::Loading || phase_ == Phase::FadingOut) {
        return;
    }
    phase_ = Phase::Loading;
    const auto load = engine::SceneManager::LoadSceneAsync(_targetScene);
    if (load == nullptr) {
        LogUnknownScene(_targetScene);
        // Back to the scene the player was in rather than a screen that never goes.
        _targetScene = _currentScene;
        // Takes the normal completion path, so the fade-out also restores the phase and starts a
        // waiting request.
        LoadSceneComplete();
        return;
    }
    // The loader can be gone when the load completes, so the callback holds a Ref and not this.
    const engine::Ref<SceneLoader> self(this);
    load->OnCompleted([self] {
        if (SceneLoader* loader = self.Get()) {
            loader->LoadSceneComplete();
        }
    });
}

void SceneLoader::LoadSceneComplete() {
    _currentScene = _targetScene;
    // Must precede FadeOut, since LoadingScreenHidden ignores calls made in other phases.
    phase_ = Phase::FadingOut;
    if (UIFader* fader = UIFader::Instance()) {
        fader->FadeOut();
    } else {
        LoadingScreenHidden();
    }
}

void SceneLoader::LoadingScreenHidden() {
    if (phase_ != Phase::FadingOut) {
        return;
    }
    phase_ = Phase::Idle;
    if (waiting_) {
        // The exchange empties the slot before the next switch begins, so the request runs once.
        _targetScene = *std::exchange(waiting_, std::nullopt);
        BeginSwitch();
    }
}

std::string SceneLoader::GetCurrentScene() const {
    return engine::SceneManager::GetActiveSceneName();
}

}  // namespace Prototype::SceneLoaderCore::Helpers
