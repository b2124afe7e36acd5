#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/time/time_mode.h"

namespace engine {

class GameObject;
class Transform;
template <class T>
struct HooksOf;

// Base of every behaviour on a game object. Derive from it, override the lifecycle hooks you need
// (privately: the engine calls them, nobody else), and add it with
// `gameObject->AddComponent<T>(args...)`.
//
// A type may declare when its hooks run relative to other types:
//     static constexpr int kExecutionOrder = -500;  // lower runs first; default 0
// Among equal orders, hooks run in creation order.
//
// The constructor runs before the component is attached: gameObject() is not usable there. Do
// set-up that needs the object in Awake.
class Component : public Object {
  public:
    static constexpr int kExecutionOrder = 0;

    // --- Owner
    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] const std::string& name() const;

    // --- Enabled state
    [[nodiscard]] bool enabled() const { return enabled_; }
    // Calls OnEnable / OnDisable at once when the object is active.
    void SetEnabled(bool value);
    [[nodiscard]] bool isActiveAndEnabled() const;
    // Destroy was called on it or its object (or an ancestor); it goes at the end of the frame.
    [[nodiscard]] bool IsDestroying() const;
    [[nodiscard]] int executionOrder() const { return executionOrder_; }

    // --- Finding components (of this object, its children, its parents)
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // --- Routines
    // Runs at once up to its first wait. Refused (with a warning, null handle) when the object is
    // inactive. Every routine of the component ends when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const;

    // --- Delayed calls
    // Calls `call` once after `delaySeconds` on the given clock (at the earliest next frame).
    // Refused like StartRoutine on an inactive object; cancelled like routines.
    InvokeHandle Invoke(std::function<void()> call, float delaySeconds, TimeMode mode = TimeMode::Game);
    // Then again every `periodSeconds`, at most once a frame.
    InvokeHandle InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds,
                                 TimeMode mode = TimeMode::Game);
    void CancelInvoke(InvokeHandle handle);
    // Cancels every pending delayed call of this component.
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking() const;

  protected:
    Component() = default;

  private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    template <class T>
    friend struct HooksOf;

    // The frame hooks a component leaves to the defaults: the frame passes it by from then on.
    enum UnusedHook : std::uint8_t { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    // The application hooks its type declares: only those components hear the application's events.
    enum ApplicationHook : std::uint8_t {
        kHasApplicationQuit = 1,
        kHasApplicationFocus = 2,
        kHasApplicationPause = 4,
        kAllApplicationHooks = 7
    };
    // The lifecycle hooks its type leaves to the defaults, which do nothing: the world skips them.
    enum DefaultHook : std::uint8_t {
        kDefaultAwake = 1,
        kDefaultOnEnable = 2,
        kDefaultStart = 4,
        kDefaultOnDisable = 8,
        kDefaultOnDestroy = 16
    };
    static constexpr std::uint32_t kNotListening = UINT32_MAX;

    // Lifecycle hooks; each does nothing by default. See engine/README.md for when each runs. The
    // default frame hooks mark themselves unused, so an override never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { unusedHooks_ |= kNoFixedUpdate; }
    virtual void Update() { unusedHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { unusedHooks_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    std::uint64_t serial_ = 0;  // creation order across the world
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;   // OnEnable ran and OnDisable has not since
    bool destroying_ = false;       // Destroy was called
    bool hooksBegun_ = false;       // its OnDisable/OnDestroy of destruction have begun
    std::uint8_t unusedHooks_ = 0;  // UnusedHook bits
    // ApplicationHook bits; a type not known at its adding counts as declaring them all.
    std::uint8_t applicationHooks_ = kAllApplicationHooks;
    // DefaultHook bits; none for a type not known at its adding.
    std::uint8_t defaultHooks_ = 0;
    int routineCount_ = 0;
    std::uint32_t listenerIndex_ = kNotListening;  // place in the world's application listeners
    size_t orderedIndex_ = SIZE_MAX;               // place in the world's hook order, once merged
};

// Which hooks a type leaves to the defaults, known from its declarations when it is added. A type
// that declares a hook of that name in any way counts as using it.
template <class T>
struct HooksOf {
    template <auto Hook, class Default = void (Component::*)()>
    static constexpr bool kLeaves = std::is_same_v<decltype(Hook), Default>;

    // The frame hooks: a component that is disabled before it ever runs (a lock's sprite under an
    // open region) is passed by from the start.
    static constexpr std::uint8_t Unused() {
        std::uint8_t bits = 0;
        if constexpr (requires { requires kLeaves<&T::FixedUpdate>; }) {
            bits |= Component::kNoFixedUpdate;
        }
        if constexpr (requires { requires kLeaves<&T::Update>; }) {
            bits |= Component::kNoUpdate;
        }
        if constexpr (requires { requires kLeaves<&T::LateUpdate>; }) {
            bits |= Component::kNoLateUpdate;
        }
        return bits;
    }

    // The lifecycle hooks: most components of a new item declare no Awake or OnEnable, and calling
    // an empty hook through the guarded call of the world for each of them was a large part of
    // waking an item.
    static constexpr std::uint8_t Defaults() {
        std::uint8_t bits = 0;
        if constexpr (requires { requires kLeaves<&T::Awake>; }) {
            bits |= Component::kDefaultAwake;
        }
        if constexpr (requires { requires kLeaves<&T::OnEnable>; }) {
            bits |= Component::kDefaultOnEnable;
        }
        if constexpr (requires { requires kLeaves<&T::Start>; }) {
            bits |= Component::kDefaultStart;
        }
        if constexpr (requires { requires kLeaves<&T::OnDisable>; }) {
            bits |= Component::kDefaultOnDisable;
        }
        if constexpr (requires { requires kLeaves<&T::OnDestroy>; }) {
            bits |= Component::kDefaultOnDestroy;
        }
        return bits;
    }

    // The application hooks it declares: the quit, focus and pause reach only the few components
    // that declare them, without a walk over every component.
    static constexpr std::uint8_t Declared() {
        using Flag = void (Component::*)(bool);
        std::uint8_t bits = Component::kAllApplicationHooks;
        if constexpr (requires { requires kLeaves<&T::OnApplicationQuit>; }) {
            bits &= static_cast<std::uint8_t>(~Component::kHasApplicationQuit);
        }
        if constexpr (requires { requires kLeaves<&T::OnApplicationFocus, Flag>; }) {
            bits &= static_cast<std::uint8_t>(~Component::kHasApplicationFocus);
        }
        if constexpr (requires { requires kLeaves<&T::OnApplicationPause, Flag>; }) {
            bits &= static_cast<std::uint8_t>(~Component::kHasApplicationPause);
        }
        return bits;
    }
};

}  // namespace engine

#include "engine/core/game_object.h"
