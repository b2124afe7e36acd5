#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/time/time_mode.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

// Anything with a colour: sprite renderers, UI images and texts.
template <class T>
concept ColorTarget = requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
// Anything with an alpha of its own: canvas groups.
template <class T>
concept AlphaTarget = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
// Anything with a fill amount (0..1): filled UI images.
template <class T>
concept FillTarget = requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};
// The values a getter/setter tween can drive.
template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// Makes the running world's tweens: a value eased from where it is to a target over a duration,
// alone, delayed, looped or in sequences, owned by the world's tween system.
//
//     Tweens::Scale(transform(), 1.2f, 0.2f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//     Tweens::Sequence().Append(Tweens::Move(t, a, 1)).Join(Tweens::Fade(*sprite, 0, 1));
//     Tweens::DelayedCall(2.0f, [this] { Hide(); }, TimeMode::Real);
//
// A new tween plays at once and advances from the next frame on, at step 8 ("tweens"), on game
// time unless SetUpdate says otherwise. Start values are taken when it starts (after its delay).
// Shortcuts on transforms and components are bound to them: they die when the object or component
// is destroyed, and they are keyed by it for Kill(target).
class Tweens {
  public:
    // --- Transforms (world or local position, local scale, rotation about z in degrees)
    static Tweener Move(Transform& transform, Vector3 to, float duration);
    static Tweener MoveX(Transform& transform, float to, float duration);
    static Tweener MoveY(Transform& transform, float to, float duration);
    static Tweener MoveZ(Transform& transform, float to, float duration);
    static Tweener LocalMove(Transform& transform, Vector3 to, float duration);
    static Tweener Scale(Transform& transform, Vector3 to, float duration);
    static Tweener Scale(Transform& transform, float to, float duration);  // all three axes
    static Tweener Rotate(Transform& transform, float degrees, float duration);
    static Tweener LocalRotate(Transform& transform, float degrees, float duration);
    // Through the waypoints in turn, from where the transform stands, at an even speed.
    static Tweener Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                        PathType type = PathType::Linear);
    static Tweener LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                             PathType type = PathType::Linear);

    // --- Any value through a getter and a setter (float, Vector2, Vector3, Color).
    // The getter and setter are called while the tween runs: bind the tween (SetLink) to whatever
    // they reach into, so that it dies with it.
    template <TweenValue T, class Getter, class Setter>
    static Tweener To(Getter getter, Setter setter, T to, float duration) {
        return Make(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), to,
                    duration, {});
    }
    // The alpha of a colour, leaving its other channels alone.
    static Tweener ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                           float alpha, float duration);
    // A number of its own, from `from` to `to`, handed to `onValue` at every advance.
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onValue);

    // --- Colour, alpha and fill of anything that has them (see the concepts above)
    template <ColorTarget T>
    static Tweener Color(T& target, engine::Color to, float duration) {
        return Bind<engine::Color>(
            target, [](T& t) { return engine::Color(t.color()); },
            [](T& t, engine::Color c) { t.SetColor(c); }, to, duration);
    }
    // An alpha of its own when the target has one (a canvas group), else the alpha of its colour.
    template <class T>
    requires AlphaTarget<T> || ColorTarget<T>
    static Tweener Fade(T& target, float alpha, float duration) {
        if constexpr (AlphaTarget<T>) {
            return Bind<float>(
                target, [](T& t) { return static_cast<float>(t.alpha()); },
                [](T& t, float a) { t.SetAlpha(a); }, alpha, duration);
        } else {
            return Bind<float>(
                target, [](T& t) { return engine::Color(t.color()).a; },
                [](T& t, float a) { t.SetColor(engine::Color(t.color()).WithAlpha(a)); }, alpha, duration);
        }
    }
    template <FillTarget T>
    static Tweener FillAmount(T& target, float to, float duration) {
        return Bind<float>(
            target, [](T& t) { return static_cast<float>(t.fillAmount()); },
            [](T& t, float f) { t.SetFillAmount(f); }, to, duration);
    }

    // --- Delayed calls and sequences
    // Calls `callback` once after `delay` seconds on the given clock (the tween's length is the
    // delay). Kill it to cancel.
    static Tweener DelayedCall(float delay, std::function<void()> callback, TimeMode mode = TimeMode::Game);
    static engine::Sequence Sequence();

    // --- By target (the key of SetTarget; shortcuts use what they animate). Tweens inside a
    // sequence are left to their sequence. Each returns how many tweens it reached.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    [[nodiscard]] static bool IsTweening(const void* target);
    // Tweens alive, sequences counting once with what is inside them.
    [[nodiscard]] static int TotalActiveTweens();

  private:
    static Tweener Make(std::function<float()> getter, std::function<void(float)> setter, float to,
                        float duration, std::function<bool()> alive);
    static Tweener Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                        float duration, std::function<bool()> alive);
    static Tweener Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                        float duration, std::function<bool()> alive);
    static Tweener Make(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                        engine::Color to, float duration, std::function<bool()> alive);

    // A tween of a member of `target`, keyed by it; bound to it when it is a component (anything
    // else must outlive the tween, or be bound by the caller).
    template <class V, class T, class Get, class Set>
    static Tweener Bind(T& target, Get get, Set set, V to, float duration) {
        if constexpr (std::is_base_of_v<Component, T>) {
            Ref<T> ref(&target);
            Tweener tween = Make(std::function<V()>([ref, get] {
                                     T* t = ref.Get();
                                     return t != nullptr ? get(*t) : V{};
                                 }),
                                 std::function<void(V)>([ref, set](V v) {
                                     if (T* t = ref.Get()) {
                                         set(*t, v);
                                     }
                                 }),
                                 to, duration, [ref] { return ref.Get() != nullptr; });
            tween.SetTarget(&target).SetLink(static_cast<const Component*>(&target));
            return tween;
        } else {
            T* t = &target;
            Tweener tween = Make(std::function<V()>([t, get] { return get(*t); }),
                                 std::function<void(V)>([t, set](V v) { set(*t, v); }), to, duration, {});
            tween.SetTarget(t);
            return tween;
        }
    }
};

}  // namespace engine
