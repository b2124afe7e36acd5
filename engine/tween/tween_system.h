#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

namespace detail {
struct TweenCore;
class TweenPlugin;
enum class TweenKind;
}  // namespace detail

// Runs the world's tweens: advances them at step 8 of the frame ("tweens", after the routines),
// each on its own clock, and kills those bound to an object when the object is destroyed.
// Every world has one (engine/core/engine_systems.cpp); game code uses Tweens and the handles.
class TweenSystem final : public EngineSystem {
  public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The running world's, or null when no world runs.
    [[nodiscard]] static TweenSystem* Instance() { return instance_; }

    // --- Used by Tweens and the handles
    // A new tween, advanced from the next frame on.
    detail::TweenCore& Create(detail::TweenKind kind, std::unique_ptr<detail::TweenPlugin> plugin);
    // The live tween with this id, or null.
    [[nodiscard]] detail::TweenCore* Find(TweenId id) const;
    void Kill(detail::TweenCore& tween, bool complete);
    void Complete(detail::TweenCore& tween, bool withCallbacks);
    void Restart(detail::TweenCore& tween, bool includeDelay);
    void Goto(detail::TweenCore& tween, float position, bool andPlay);
    void Play(detail::TweenCore& tween);
    void SetLink(detail::TweenCore& tween, ObjectId object);
    // Puts `child` in `sequence` at `start`; false (logged) when it cannot go there.
    bool Nest(detail::TweenCore& sequence, detail::TweenCore& child, double start);
    // Time of one round, or of all of them, without the delay.
    [[nodiscard]] static double FullDuration(const detail::TweenCore& tween);

    // --- By target
    int KillTarget(const void* target, bool complete);
    int KillAll(bool complete);
    [[nodiscard]] bool IsTweening(const void* target) const;
    [[nodiscard]] int ActiveCount() const;

  private:
    void AfterRoutines() override;
    void OnObjectDestroyed(GameObject& object) override;
    void OnComponentDestroyed(Component& component) override;

    // Moves the tween to `position` (s from its start, the delay included), setting its value and
    // running what it crosses. `callbacks`: the tween's own callbacks; `internal`: those of nested
    // tweens and sequence callbacks.
    void MoveTo(detail::TweenCore& tween, double position, bool callbacks, bool internal);
    void Startup(detail::TweenCore& tween, bool callbacks);
    void ApplyTweener(detail::TweenCore& tween, int round, double local);
    void MoveSequence(detail::TweenCore& sequence, double to, bool internal);
    void KillLinked(ObjectId object);
    void KillNow(detail::TweenCore& tween, bool runCallbacks);
    // Runs a user callback, logging an exception instead of letting it escape.
    static void Call(const std::function<void()>& callback);
    void ReleaseDead();

    static TweenSystem* instance_;
    std::vector<std::unique_ptr<detail::TweenCore>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;             // top-level tweens, in creation order
    std::vector<std::uint32_t> dead_;               // killed, released once no update runs
    std::unordered_map<std::uint64_t, int> links_;  // generation of a bound object -> live tweens bound
    int updating_ = 0;
};

}  // namespace engine
