#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/scenes/dynamic_loading_screen_view.h"

namespace Prototype::SceneLoaderCore::Helpers {

// The loading screens; each indexes its view object in UIFader::_screenViews.
enum class TLoadingScreen : std::int32_t {
    MainLogo = 0,  // once, when the game leaves the loader scene
    Dynamic = 1,   // every later switch: a skeletal animation over a background
};

// The loading canvas: fades the chosen view in on game time, has the loader load the scene, and
// fades the view out while game time stands still.
//
// A fade step adds the frame's scaled time (fade-in) or 0.7 of the fixed step (fade-out: game
// time is stopped then) to a time that starts at 0.06 s; the logo view's canvas group, or the
// dynamic view's background, takes start + (end - start) * clamp01(time / length). The first step
// runs at once, each further one at the end of a frame; the step that reaches the length ends
// the fade (CompleteFade).
class UIFader final : public engine::Component {
  public:
    // The continuation a gate listener calls when loading may start; it acts once.
    using Continuation = std::function<void()>;
    using CompleteFadeEvent = engine::Event<const Continuation&>;

    // The newest fader; null when none lives.
    [[nodiscard]] static UIFader* Instance();

    // An optional gate: raised when a fade-in has ended, with the continuation that loads the
    // scene; the continuation lives beyond the raise. Without listeners loading starts at once.
    [[nodiscard]] static engine::EventView<const Continuation&> OnCompleteFade() {
        return onCompleteFade().View();
    }

    // --- Operations
    // Keeps the type and activates exactly the view object of its index.
    void SetViewType(TLoadingScreen loadingScreen);
    // Shows the canvas, empties the progress bar and fades the view in on game time.
    void FadeIn();
    // Fills the progress bar, stops game time and fades the view out; at its end time runs again
    // and the canvas is switched off.
    void FadeOut();
    // Moves the progress bar to `endValue` over `duration` s of unscaled time.
    void Tick(float endValue, float duration);
    // What follows a fade that has reached `end`.
    void CompleteFade(float end);
    // Has the loader load its target scene.
    void CallBack();
    // Starts a fade of `cg` (the logo view) or of the dynamic view's background; see above.
    engine::RoutineHandle FadeCanvasGroup(engine::CanvasGroup* cg, float start, float end, float length,
                                          bool isDependedTimeScale);

    [[nodiscard]] TLoadingScreen currentLoadingScreen() const { return _currentLoadingScreen; }
    // The canvas is enabled: a loading screen shows.
    [[nodiscard]] bool IsShown() const;

    // --- Scene data
    engine::Ref<engine::Image> _slider;                         // the progress bar, filled by amount
    std::vector<engine::Ref<engine::GameObject>> _screenViews;  // one per TLoadingScreen, by its value
    engine::Ref<DynamicLoadingScreenView> _dynamicLoadingView;  // the dynamic screen's view
    engine::Ref<engine::CanvasGroup>
        uiElement;                            // the logo screen's alpha; default: the first one here or below
    float lerpTime = 0.5f;                    // s, the logo screen's fades; default 0.5
    float _dynamicScreenLerpTime = 1.0f;      // s, the dynamic fade-in (its fade-out takes 0.77 of it)
    engine::Ref<engine::Canvas> _selfCanvas;  // enabled while a screen shows; default: the one here

  private:
    static constexpr float kFadeHeadStart = 0.06f;        // s a fade counts as played when it starts
    static constexpr float kStoppedTimeStepShare = 0.7f;  // of the fixed step, per fade-out step
    static constexpr float kDynamicFadeOutShare = 0.77f;  // of _dynamicScreenLerpTime
    static constexpr float kDynamicFadeInStart = 0.3f;    // background alpha the dynamic fade-in starts at

    static CompleteFadeEvent& onCompleteFade();

    void Awake() override;
    engine::Routine Fade(engine::Ref<engine::CanvasGroup> cg, float start, float end, float length,
                         bool isDependedTimeScale);

    TLoadingScreen _currentLoadingScreen = TLoadingScreen::MainLogo;
    engine::Tween fill_;  // the progress bar's running tween
};

}  // namespace Prototype::SceneLoaderCore::Helpers
