/*
 * Turns requests to move, fade, count or wait into tweens held by the running world's TweenSystem,
 * and returns handles made from the tween's id. Values are wrapped as a getter and a setter in a
 * plugin, which NewTween passes to the system along with a checked duration. Transform tweens
 * reach their object through a Ref, and BindTo ties them to it. Creating a tween needs a running
 * world, while killing or counting by target treats a missing one as nothing to do.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/assert.h"
#include "engine/tween/detail/path_plugin.h"
#include "engine/tween/detail/tween_core.h"
#include "engine/tween/detail/value_plugin.h"
#include "engine/tween/tween_system.h"

namespace engine {

using detail::TweenCore;
using detail::TweenKind;

namespace {

TweenSystem& System() {
    TweenSystem* system = TweenSystem::Instance();
    HAYLOFT_ASSERT(system != nullptr, "tweens need a running world");
    return *system;
}

TweenCore& NewTween(std::unique_ptr<detail::TweenPlugin> plugin, float duration) {
    TweenCore& core = System().Create(TweenKind::Tweener, std::move(plugin));
    // NaN, infinity and negative times all become 0, so the system's division into rounds gets a
    // finite length. A tween of length 0 reaches its end as soon as its delay is over.
    core.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    return core;
}

// A transform of an object that may go: every read goes through the Ref.
struct TransformAccess {
    Ref<GameObject> object;

    [[nodiscard]] Transform* get() const {
        GameObject* o = object.Get();
        return o != nullptr ? &o->transform() : nullptr;
    }
    [[nodiscard]] std::function<bool()> alive() const {
        // Captures its own copy of the Ref, not `this`, because the function outlives the
        // TransformAccess it was made from.
        return [ref = object] { return ref.Get() != nullptr; };
    }
};

template <class T>
TweenCore& ValueTween(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
                      std::function<bool()> alive) {
    return NewTween(
        std::make_unique<detail::ValuePlugin<T>>(std::move(getter), std::move(setter), to, std::move(alive)),
        duration);
}

// Keyed by the transform and bound to its object.
TweenCore& BindTo(TweenCore& core, Transform& transform) {
    // KillTarget and IsTweening compare this address without following it, so passing the same
    // transform to Tweens::Kill finds the tween.
    core.target = &transform;
    // The link is what ends the tween when the object is destroyed: OnObjectDestroyed looks for
    // tweens by this id.
    System().SetLink(core, transform.gameObject().objectId());
    return core;
}

// A Vector3 of a transform, through its accessors.
TweenCore& TransformVector(Transform& transform, Vector3 (Transform::*get)() const,
                           void (Transform::*set)(Vector3), Vector3 to, float duration) {
    // The functions below capture this Ref by value, not the transform, since they run in later
    // frames when the object may be gone. The getter then gives a default Vector3 and the setter
    // does nothing.
    const TransformAccess access{Ref<GameObject>(&transform.gameObject())};
    return BindTo(ValueTween<Vector3>(
                      [access, get] {
                          Transform* t = access.get();
                          return t != nullptr ? (t->*get)() : Vector3{};
                      },
                      [access, set](Vector3 v) {
                          if (Transform* t = access.get()) {
                              (t->*set)(v);
                          }
                      },
                      to, duration, access.alive()),
                  transform);
}

// One float of a transform: an axis of its world position, or its rotation.
template <class Get, class Set>
TweenCore& TransformFloat(Transform& transform, Get get, Set set, float to, float duration) {
    const TransformAccess access{Ref<GameObject>(&transform.gameObject())};
    return BindTo(ValueTween<float>(
                      [access, get] {
                          Transform* t = access.get();
                          return t != nullptr ? get(*t) : 0.0f;
                      },
                      [access, set](float v) {
                          if (Transform* t = access.get()) {
                              set(*t, v);
                          }
                      },
                      to, duration, access.alive()),
                  transform);
}

// Sets one axis of the world position, leaving the others where they are.
template <float Vector3::*Axis>
TweenCore& MoveAxis(Transform& transform, float to, float duration) {
    return TransformFloat(
        transform, [](Transform& t) { return t.position().*Axis; },
        [](Transform& t, float v) {
            // Read afresh at each step, so MoveX and MoveY can run on one transform together. At
            // (1, 2, 3), a step of MoveY to 5 writes (1, 5, 3), keeping the x the other tween has
            // set.
            Vector3 p = t.position();
            p.*Axis = v;
            t.SetPosition(p);
        },
        to, duration);
}

TweenCore& PathTween(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                     bool local) {
    // Both functions capture `local`, so the path is read and written in the same space; mixing
    // the two would make an object under a moved parent jump.
    const TransformAccess access{Ref<GameObject>(&transform.gameObject())};
    auto plugin = std::make_unique<detail::PathPlugin>(
        [access, local] {
            Transform* t = access.get();
            return t == nullptr ? Vector3{} : (local ? t->localPosition() : t->position());
        },
        [access, local](Vector3 v) {
            if (Transform* t = access.get()) {
                local ? t->SetLocalPosition(v) : t->SetPosition(v);
            }
        },
        access.alive(), std::move(waypoints), type);
    return BindTo(NewTween(std::move(plugin), duration), transform);
}

}  // namespace

// --- Values through a getter and a setter

Tweener Tweens::Make(std::function<float()> getter, std::function<void(float)> setter, float to,
                     float duration, std::function<bool()> alive) {
    // Sets no target and no link, unlike the transform tweens, so Tweens::Kill with a target does
    // not find this one unless a target is set later.
    return Tweener(
        ValueTween<float>(std::move(getter), std::move(setter), to, duration, std::move(alive)).id);
}

Tweener Tweens::Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                     float duration, std::function<bool()> alive) {
    return Tweener(
        ValueTween<Vector2>(std::move(getter), std::move(setter), to, duration, std::move(alive)).id);
}

Tweener Tweens::Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                     float duration, std::function<bool()> alive) {
    return Tweener(
        ValueTween<Vector3>(std::move(getter), std::move(setter), to, duration, std::move(alive)).id);
}

Tweener Tweens::Make(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                     engine::Color to, float duration, std::function<bool()> alive) {
    return Tweener(
        ValueTween<engine::Color>(std::move(getter), std::move(setter), to, duration, std::move(alive)).id);
}

Tweener Tweens::ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                        float alpha, float duration) {
    // Tweens a single float. The setter reads the colour again at each step, so changes made
    // meanwhile to red, green or blue are kept. No alive function is passed, so what both
    // functions refer to must outlast the tween.
    return Make(std::function<float()>([getter] { return getter().a; }),
                std::function<void(float)>([getter, setter](float a) { setter(getter().WithAlpha(a)); }),
                alpha, duration, {});
}

Tweener Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The number lives in the tween itself.
    auto value = std::make_shared<float>(from);
    return Make(std::function<float()>([value] { return *value; }),
                std::function<void(float)>([value, onValue = std::move(onValue)](float v) {
                    *value = v;
                    if (onValue) {
                        onValue(v);
                    }
                }),
                to, duration, {});
}

// --- Transforms

Tweener Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return Tweener(
        TransformVector(transform, &Transform::position, &Transform::SetPosition, to, duration).id);
}

Tweener Tweens::MoveX(Transform& transform, float to, float duration) {
    return Tweener(MoveAxis<&Vector3::x>(transform, to, duration).id);
}

Tweener Tweens::MoveY(Transform& transform, float to, float duration) {
    return Tweener(MoveAxis<&Vector3::y>(transform, to, duration).id);
}

Tweener Tweens::MoveZ(Transform& transform, float to, float duration) {
    return Tweener(MoveAxis<&Vector3::z>(transform, to, duration).id);
}

Tweener Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    return Tweener(
        TransformVector(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration).id);
}

Tweener Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return Tweener(
        TransformVector(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration).id);
}

Tweener Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to, to, to), duration);
}

Tweener Tweens::Rotate(Transform& transform, float degrees, float duration) {
    // The angle is passed on as a plain number, without wrapping here: an end of 370 stays 370 and
    // does not become 10.
    return Tweener(TransformFloat(
                       transform, [](Transform& t) { return t.rotation(); },
                       [](Transform& t, float v) { t.SetRotation(v); }, degrees, duration)
                       .id);
}

Tweener Tweens::LocalRotate(Transform& transform, float degrees, float duration) {
    return Tweener(TransformFloat(
                       transform, [](Transform& t) { return t.localRotation(); },
                       [](Transform& t, float v) { t.SetLocalRotation(v); }, degrees, duration)
                       .id);
}

Tweener Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type) {
    return Tweener(PathTween(transform, std::move(waypoints), duration, type, false).id);
}

Tweener Tweens::LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                          PathType type) {
    return Tweener(PathTween(transform, std::move(waypoints), duration, type, true).id);
}

// --- Delayed calls and sequences

Tweener Tweens::DelayedCall(float delay, std::function<void()> callback, TimeMode mode) {
    // The wait is the tween's duration, not its delay, and without a plugin nothing is set on the
    // way. MoveTo runs delayedCall at the end, before onComplete. Killing the tween early drops
    // the call, unless it is killed with `complete`, which runs it at once.
    TweenCore& core = NewTween(nullptr, delay);
    core.ease = Ease::Linear;
    core.delayedCall = std::move(callback);
    core.timeMode = mode;
    return Tweener(core.id);
}

engine::Sequence Tweens::Sequence() {
    return engine::Sequence(System().Create(TweenKind::Sequence, nullptr).id);
}

// --- By target

int Tweens::Kill(const void* target, bool complete) {
    // Asks Instance() directly instead of System(), so a call made before a world runs or after it
    // has gone gives 0 rather than an assertion.
    TweenSystem* system = TweenSystem::Instance();
    return system != nullptr ? system->KillTarget(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Instance();
    return system != nullptr ? system->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const void* target) {
    // Tweens inside a sequence are not looked at, so a target moved just by a nested tween gives
    // false.
    TweenSystem* system = TweenSystem::Instance();
    return system != nullptr && system->IsTweening(target);
}

int Tweens::TotalActiveTweens() {
    TweenSystem* system = TweenSystem::Instance();
    return system != nullptr ? system->ActiveCount() : 0;
}

}  // namespace engine
