#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/time/time_mode.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class GameObject;

// How a looping tween starts each new round.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth: every other round runs backwards
    Incremental,  // on from where the last round ended, by the same change
};

// The shape of a path through waypoints.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

// Names one tween of the running world: a slot and the generation of the tween in it.
struct TweenId {
    std::uint32_t index = 0;
    std::uint64_t generation = 0;  // 0: no tween

    constexpr bool operator==(const TweenId&) const = default;
};

// What every handle to a tween, a sequence or a delayed call has. Copy handles freely; they never
// own the tween. Keep any kind of tween as a Tween.
//
// A tween is active from its creation until it is killed: by Kill, at its end (unless auto-kill is
// off), with the object it is bound to, or with the world. A handle to a tween that is gone, or an
// empty handle, answers IsActive() false and ignores every call, so callers need not check first.
// A tween inside a sequence is driven by the sequence: its own controls are ignored (with a
// warning) and it dies with the sequence.
class TweenBase {
  public:
    TweenBase() = default;

    // --- State
    [[nodiscard]] bool IsActive() const;
    // Active, not paused and not at its end.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    // Time played, s, not counting the delay: of the current round only, or of every round so far.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    // Length of one round, or of all rounds (infinite for endless loops), s, without the delay.
    // A speed-based tween knows its length once it has started.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Delay() const;
    [[nodiscard]] float ElapsedDelay() const;
    [[nodiscard]] int Loops() const;  // -1: endless
    [[nodiscard]] int CompletedLoops() const;

    // --- Control
    // Kills the tween; with `complete`, it first jumps to its end and runs its completion callback.
    // OnKill runs last.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // From the beginning, its start delay included unless asked otherwise, and playing.
    void Restart(bool includeDelay = true);
    // Jumps to the end (the end of the current round for endless loops): OnComplete runs, and the
    // tween is killed unless auto-kill is off. Callbacks inside a sequence run only when asked.
    void Complete(bool withCallbacks = false);
    // Jumps to a time (s, without the delay) and pauses there, or plays on from it.
    void Goto(float position, bool andPlay = false);

    [[nodiscard]] TweenId id() const { return id_; }
    bool operator==(const TweenBase&) const = default;

  protected:
    explicit TweenBase(TweenId id) : id_(id) {}

    void SetEaseImpl(Ease ease, const EaseOptions* options);
    void SetEaseCurveImpl(AnimationCurve curve);
    void SetLoopsImpl(int loops, LoopType type);
    void SetDelayImpl(float seconds);
    void SetUpdateImpl(TimeMode mode);
    void SetAutoKillImpl(bool autoKill);
    void SetRelativeImpl(bool relative);
    void SetSpeedBasedImpl(bool speedBased);
    void SetTargetImpl(const void* target);
    void SetLinkImpl(const GameObject* object);
    void SetLinkImpl(const Component* component);
    enum class Callback { Start, Play, Update, StepComplete, Complete, Kill };
    void SetCallbackImpl(Callback which, std::function<void()> callback);

    TweenId id_;
};

// The settings every kind of tween shares; each returns the tween for chaining:
//     Tweens::Move(transform, {1, 2}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
// Settings that shape the run (ease, loops, delay, relative, speed-based, From) are meant for a
// tween that has not started; on one that has they are ignored with a warning. The clock, auto-kill,
// target, link and callbacks may change at any time.
template <class Self>
class TweenSettings : public TweenBase {
  public:
    // The default ease is OutQuad for tweens and Linear for sequences.
    Self& SetEase(Ease ease) {
        SetEaseImpl(ease, nullptr);
        return self();
    }
    // Back eases: how far past the end they swing (default 1.70158).
    Self& SetEase(Ease ease, float overshoot) {
        EaseOptions options;
        options.overshoot = overshoot;
        SetEaseImpl(ease, &options);
        return self();
    }
    // Elastic eases: the height and period of the rings.
    Self& SetEase(Ease ease, float amplitude, float period) {
        EaseOptions options;
        options.amplitude = amplitude;
        options.period = period;
        SetEaseImpl(ease, &options);
        return self();
    }
    // A designer's curve over 0..1 in place of the ease.
    Self& SetEase(AnimationCurve curve) {
        SetEaseCurveImpl(std::move(curve));
        return self();
    }
    // Rounds in all; -1 loops for ever, 0 counts as 1. Incremental loops move a tween of a value or a
    // path on by its change every round; a sequence restarts instead.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // Seconds before the tween starts, on its own clock.
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // Game time (the default: slowed by the time scale, stopped at 0) or unscaled time (Real: the
    // frame's unscaled time, whatever the time scale).
    Self& SetUpdate(TimeMode mode) {
        SetUpdateImpl(mode);
        return self();
    }
    Self& SetUpdate(bool unscaledTime) { return SetUpdate(unscaledTime ? TimeMode::Real : TimeMode::Game); }
    // On by default: the tween is killed when it completes. Off: it stays, complete, and can be
    // restarted.
    Self& SetAutoKill(bool autoKill = true) {
        SetAutoKillImpl(autoKill);
        return self();
    }
    // The end value is an offset from the start value (for a path: every waypoint is).
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return self();
    }
    // The duration given at creation is a speed, in units per second; the length follows from the
    // distance when the tween starts. Not for tweens inside a sequence.
    Self& SetSpeedBased(bool speedBased = true) {
        SetSpeedBasedImpl(speedBased);
        return self();
    }
    // Any key to kill or query the tween by (Tweens::Kill(target)). Shortcuts set it to what they
    // animate (the transform, the renderer).
    Self& SetTarget(const void* target) {
        SetTargetImpl(target);
        return self();
    }
    // Binds the tween to an object or component: it is killed when that is destroyed. Shortcuts bind
    // to what they animate; a getter/setter tween that reaches into an object should be bound to it.
    Self& SetLink(const GameObject* object) {
        SetLinkImpl(object);
        return self();
    }
    Self& SetLink(const Component* component) {
        SetLinkImpl(component);
        return self();
    }

    // --- Callbacks (each replaces the previous one of its kind)
    // Once, when the tween first starts after its delay (its start values are taken then).
    Self& OnStart(std::function<void()> f) { return SetCallback(Callback::Start, std::move(f)); }
    // When it first starts, and each time it is set playing again (Play, Restart).
    Self& OnPlay(std::function<void()> f) { return SetCallback(Callback::Play, std::move(f)); }
    // After every advance, once the new value is set.
    Self& OnUpdate(std::function<void()> f) { return SetCallback(Callback::Update, std::move(f)); }
    // At the end of every round.
    Self& OnStepComplete(std::function<void()> f) {
        return SetCallback(Callback::StepComplete, std::move(f));
    }
    // At the end of the last round.
    Self& OnComplete(std::function<void()> f) { return SetCallback(Callback::Complete, std::move(f)); }
    // When the tween is killed, however that happens.
    Self& OnKill(std::function<void()> f) { return SetCallback(Callback::Kill, std::move(f)); }

  protected:
    TweenSettings() = default;
    explicit TweenSettings(TweenId id) : TweenBase(id) {}

  private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& SetCallback(Callback which, std::function<void()> f) {
        SetCallbackImpl(which, std::move(f));
        return self();
    }
};

// Any tween, sequence or delayed call, with the controls and settings they share.
class Tween final : public TweenSettings<Tween> {
  public:
    Tween() = default;
    Tween(const TweenBase& any) : TweenSettings<Tween>(any.id()) {}  // NOLINT(google-explicit-constructor)
};

// A tween of one value: a transform's position, scale or rotation, a colour, a path, any value
// through a getter and a setter, or a delayed call. Made by the Tweens factories.
class Tweener final : public TweenSettings<Tweener> {
  public:
    Tweener() = default;

    // Runs from the given value to the current one instead: the target jumps to it at once.
    // Relative: from the current value plus the end value given at creation.
    Tweener& From(bool relative = false);
    // Runs from this value to the end value given at creation; the target jumps to it at once.
    // The value's type must be the tween's (a float for alpha, rotation, fill; a Vector3 for moves).
    Tweener& From(float value);
    Tweener& From(Vector2 value);
    Tweener& From(Vector3 value);
    Tweener& From(Color value);
    // Paths: called with the index of the waypoint just reached, the start counting as 0; so the
    // tween calls 0 when it sets off and n when it arrives at the last of n waypoints.
    Tweener& OnWaypointChange(std::function<void(int)> callback);

  private:
    friend class Tweens;
    explicit Tweener(TweenId id) : TweenSettings<Tweener>(id) {}
    template <class T>
    Tweener& FromValue(T value);
};

// A timeline of tweens, callbacks and pauses that plays as one tween. Build it before it first
// advances (in the frame it was made); later additions are refused with a warning. A tween put in a
// sequence must not have started and cannot be in another sequence; endless loops inside count as 1.
class Sequence final : public TweenSettings<Sequence> {
  public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(const TweenBase& tween);
    // At the same time as the last thing added (appended, joined, inserted or a callback/interval).
    Sequence& Join(const TweenBase& tween);
    // At a time from the sequence's start, s.
    Sequence& Insert(float atPosition, const TweenBase& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    // A pause after everything so far, or before everything (moving it all later).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

  private:
    friend class Tweens;
    explicit Sequence(TweenId id) : TweenSettings<Sequence>(id) {}
};

}  // namespace engine
