#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // game time: slowed by the time scale, stopped at 0
    UnscaledTime,  // the frame's unscaled time, whatever the time scale
};

// Where an animator stands in a state.
struct AnimatorStateInfo {
    std::string name;  // empty: no state
    float normalizedTime =
        0.0f;             // played share of the clip: 1 at its end, 2.5 half-way through a third round
    float length = 0.0f;  // s of the state's clip (1 for an empty state)
    float speed = 1.0f;   // the state's speed
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view state) const { return name == state; }
};

// Plays the states of an animator controller on its object, for as long as the component lives:
// named states with clips, play and cross-fade, triggers and parameters driving transitions, and
// animation events called by name at their times.
//
//     animator->SetController("Card");         // data/animations/controllers/Card.json
//     unlock_ = animator->BindEvent("Unlock", [this] { Unlock(); });
//     animator->Play("Flip");
//
// The engine advances every enabled animator on an active object at step 8 of the frame, after the
// tweens, on game or unscaled time (SetUpdateMode). Each advance moves the state's time, fires
// the events it crosses, then takes at most one transition. Enabling the animator starts its
// default state, unless Play or CrossFade was asked for since it was last disabled.
class Animator final : public Component {
  public:
    // --- Content
    // Loads data/animations/controllers/<name>.json (once per world). False, with the reason in
    // `error`, when the asset is missing or is not a controller; the animator is then unchanged.
    [[nodiscard]] bool SetController(std::string_view name, std::string* error = nullptr);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* controller() const { return controller_.get(); }

    // --- Playing (a state that is not there is logged and changes nothing)
    // Switches to the state at once, at a share of its clip.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // Fades into the state over a share of the current state's clip, or over seconds.
    bool CrossFade(std::string_view state, float normalizedDuration, float normalizedOffset = 0.0f);
    bool CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedOffset = 0.0f);
    // Holds the state where it stands, advancing nothing, until the next Play or cross-fade.
    void StopPlayback() { stopped_ = true; }

    // --- Parameters (a name the controller lacks, or of another type, is logged and ignored)
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;

    // --- Queries
    // During a cross-fade, the state being left; then the one entered.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The state being faded into; an empty name when no cross-fade runs.
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo() const;
    [[nodiscard]] bool IsInTransition() const { return next_.state >= 0; }
    // The length (s) of the controller's first clip of that name; empty when there is none.
    [[nodiscard]] std::optional<float> GetClipLength(std::string_view clip) const;

    // --- Speed and clock
    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Advances by `seconds` (times the speed) now, as the engine does every frame.
    void Advance(float seconds);

    // --- Events
    // Every animation event fired, during the advance that crosses its time. The argument lives for
    // the raise only.
    [[nodiscard]] EventView<const AnimationEvent&> OnAnimationEvent() { return anyEvent_.View(); }
    // Calls `receiver` for the events that name `functionName`: the clips' data names the handler
    // of each event. An event that nothing receives is logged.
    [[nodiscard]] Subscription BindEvent(std::string functionName, std::function<void()> receiver);
    [[nodiscard]] Subscription BindEvent(std::string functionName,
                                         std::function<void(const AnimationEvent&)> receiver);

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    struct Playback {
        int state = -1;
        double time = 0.0;  // s played in the state, every round counted
        bool fresh = true;  // not advanced since it began: events at its start time are due
    };

    void Begin(Playback& playback, int state, float normalizedTime) const;
    void GoToDefault();
    void AdvancePlayback(Playback& playback, double seconds, std::vector<const AnimationEvent*>& fired) const;
    void TakeTransition(double previousNormalized);
    [[nodiscard]] bool Holds(const AnimatorTransition& transition) const;
    bool StartTransition(std::string_view state, float seconds, float normalizedOffset);
    [[nodiscard]] double LengthOf(int state) const;
    [[nodiscard]] double Normalized(const Playback& playback) const;
    [[nodiscard]] AnimatorStateInfo Info(const Playback& playback) const;
    // The parameter of that name and type, or -1 (logged).
    [[nodiscard]] int Parameter(std::string_view name, AnimatorParameterType type) const;
    void Raise(const AnimationEvent& event);

    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;  // bools and triggers
    };

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;  // one per parameter of the controller
    Playback current_;
    Playback next_;                    // the state faded into; state -1 when none
    double transitionElapsed_ = 0.0;   // s
    double transitionDuration_ = 0.0;  // s
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool playRequested_ = false;  // Play or CrossFade since the last disable
    bool stopped_ = false;        // StopPlayback since the last Play or cross-fade
    bool received_ = false;       // the event being raised reached a bound receiver
    Event<const AnimationEvent&> anyEvent_{"Animator.OnAnimationEvent"};
    Event<const AnimationEvent&> boundEvent_{"Animator.BindEvent"};
};

}  // namespace engine
