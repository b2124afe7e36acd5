#pragma once

// The tween system's own records. Nothing outside engine/tween/ includes this.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/time/time_mode.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::detail {

struct TweenCore;

// What a tweener animates: takes its start values when the tween starts, then writes the value
// for a share of the way. Implementations may call user code (getters, setters).
class TweenPlugin {
  public:
    virtual ~TweenPlugin() = default;

    // The tween it belongs to, so that a callback of its own can see the tween was killed.
    void SetOwner(const TweenCore* owner) { owner_ = owner; }

    // Takes the start value from the target (unless From fixed it) and works out the end value.
    virtual void Startup(bool relative) = 0;
    // Writes the value `eased` of the way from start to end (may leave 0..1), in round `round`
    // (Incremental loops move on by a whole change per round; others pass 0).
    virtual void Apply(float eased, int round) = 0;
    // The distance from start to end, for speed-based tweens (after Startup).
    [[nodiscard]] virtual float Distance() const = 0;
    // False once what it writes to is gone: the tween is then killed.
    [[nodiscard]] virtual bool TargetAlive() const { return true; }
    // From(): start at the end value given (or the current value plus it) and end at the current
    // value. False when the plugin cannot run backwards this way.
    virtual bool FromCurrent(bool relative) = 0;

  protected:
    [[nodiscard]] bool OwnerAlive() const;

  private:
    const TweenCore* owner_ = nullptr;
};

enum class TweenKind { Tweener, Sequence };

// One entry of a sequence's timeline.
struct SequenceItem {
    double start = 0.0;          // s from the sequence's start
    TweenCore* tween = nullptr;  // the nested tween, owned by the system; null for a callback
    std::function<void()> callback;
};

struct TweenCore {
    TweenId id;
    TweenKind kind = TweenKind::Tweener;

    // --- Life
    bool alive = true;
    bool playing = true;
    bool started = false;   // start values taken, OnStart run
    bool complete = false;  // at the end of its last round
    bool autoKill = true;
    TweenCore* parent = nullptr;  // the sequence it is in
    int createdFrame = 0;         // advanced from the next frame on

    // --- Timing
    float delay = 0.0f;
    float duration = 0.0f;  // one round, s (a speed until a speed-based tween starts)
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Game;
    bool speedBased = false;
    bool relative = false;
    double position = 0.0;  // s since the start, the delay included, over every round so far
    int completedLoops = 0;

    // --- Shape
    Ease ease = Ease::OutQuad;
    EaseOptions easeOptions;
    std::optional<AnimationCurve> curve;

    // --- What it drives
    std::unique_ptr<TweenPlugin> plugin;  // tweeners; null for a delayed call
    std::function<void()> delayedCall;    // runs at the end, before OnComplete
    std::vector<SequenceItem> items;      // sequences, in the order added
    double lastItemStart = 0.0;           // where Join puts the next item
    double sequenceTime = -1.0;           // the sequence's last applied time; -1 before its start
    int sequenceRound = 0;                // the round its timeline last played

    // --- Callbacks
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

    // --- Keys
    const void* target = nullptr;
    ObjectId link;  // killed when this object or component is destroyed
};

inline bool TweenPlugin::OwnerAlive() const {
    return owner_ == nullptr || owner_->alive;
}

}  // namespace engine::detail
