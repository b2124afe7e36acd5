#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace Prototype::SceneLoaderCore::Helpers {

// The one way the game changes scene: behind a loading screen (UIFader), so that the new scene's
// animations and timers start only when the player can see them. The loader of "LoaderScene" is
// kept across scene loads together with its fader.
//
// A switch, frame by frame (defaults, frames of 1/60 s):
//
// | phase      | what happens                                                                       |
// |------------|------------------------------------------------------------------------------------|
// | request    | "Switching to scene: NAME" is logged; the logo view when leaving "LoaderScene",    |
// |            | the dynamic view otherwise; the screen starts fading in on game time               |
// | fading in  | one fade step at once, then one at the end of every frame                          |
// | gate       | only while UIFader::OnCompleteFade has listeners: until one calls its continuation |
// | loading    | the engine's load: ready in the next frame, done in the one after                  |
// | fading out | from the load's completion: time scale 0, the screen fades out by a fixed amount   |
// |            | a step (32 steps for the logo, 51 for the dynamic view; the first two in the frame |
// |            | of the load, then one at the end of each frame)                                    |
// | idle       | at the end of the frame of the last fade step: time scale 1, the canvas off        |
//
// A request while a switch fades in (or waits at the gate) only changes where it goes; one made
// after its load has begun follows once its screen has faded out, so that two loads or two fades
// never run at once. A scene the game does not have is refused with an error, and a load the
// engine refuses fades the screen out again: the loading screen never stays up for nothing.
class SceneLoader final : public engine::Component {
  public:
    static constexpr const char* kLoaderScene = "LoaderScene";

    // The first loader; null before it wakes and once it is gone.
    [[nodiscard]] static SceneLoader* Instance();

    // --- Switching
    // Returns at once; the switch completes over the next frames. False, with an error logged,
    // when the game has no such scene (nothing changes then).
    bool SwitchToScene(const std::string& targetScene);
    // The same through the loader; false with an error logged when there is none.
    static bool SwitchThroughLoader(const std::string& targetScene);
    // Starts loading the target scene in place of the loaded ones; the fader calls it once the
    // screen is shown. Ignored while a load or a fade-out runs.
    void LoadScene();
    // The engine has loaded the target scene: it becomes the current one and the screen fades out.
    void LoadSceneComplete();
    // The fader's fade-out has ended: the switch is over, and a request that waited starts.
    void LoadingScreenHidden();

    // --- State
    // The engine's active scene.
    [[nodiscard]] std::string GetCurrentScene() const;
    void SetTargetScene(std::string scene) { _targetScene = std::move(scene); }
    [[nodiscard]] const std::string& GetTargetScene() const { return _targetScene; }
    // The scene the switcher loaded last ("LoaderScene" before its first switch).
    [[nodiscard]] const std::string& currentScene() const { return _currentScene; }
    // No switch runs and none waits.
    [[nodiscard]] bool IsIdle() const { return phase_ == Phase::Idle && !waiting_; }

    // --- Scene data
    bool isLoadOnStart = true;  // switch away from the loader scene when it starts; default true
    std::string firstScene;     // the game's first real scene
    std::string logoScene;      // a logo scene shown before it; "" means none

  private:
    enum class Phase { Idle, FadingIn, Loading, FadingOut };

    void Awake() override;
    void Start() override;
    // Shows the screen for the target and fades it in (or loads at once without a fader).
    void BeginSwitch();

    std::string _targetScene;
    std::string _currentScene = kLoaderScene;
    Phase phase_ = Phase::Idle;
    std::optional<std::string> waiting_;  // asked for after the running switch's load began
};

}  // namespace Prototype::SceneLoaderCore::Helpers
