// The handles: queries, controls and settings, each forwarded to the running world's tween system.

#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/tween/detail/path_plugin.h"
#include "engine/tween/detail/tween_core.h"
#include "engine/tween/detail/value_plugin.h"
#include "engine/tween/tween_system.h"

namespace engine {

using detail::TweenCore;

namespace {

// Handles hold only an id, so each call looks the tween up again instead of keeping a pointer that
// could outlive it. Null covers both a missing tween system and an id it does not find; callers
// turn that into a neutral answer or do nothing.
TweenCore* Resolve(TweenId id) {
    TweenSystem* system = TweenSystem::Instance();
    return system != nullptr ? system->Find(id) : nullptr;
}

// The tween, when it is alive and not driven by a sequence.
TweenCore* ResolveFree(TweenId id) {
    TweenCore* core = Resolve(id);
    // Only a nested tween earns the warning; a handle whose tween is gone yields null silently.
    if (core != nullptr && core->parent != nullptr) {
        Log::Warning("A tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return core;
}

// The tween, when its run can still be shaped: alive, not started and not yet timed by a sequence.
TweenCore* ResolveUnstarted(TweenId id, bool timing) {
    TweenCore* core = Resolve(id);
    if (core == nullptr) {
        return nullptr;
    }
    // The position also advances through the delay, so a tween with a delay of 2 s that has waited
    // 0.5 s is already closed to changes although it has not started.
    if (core->started || core->position > 0.0) {
        Log::Warning("A tween's settings cannot change once it has started");
        return nullptr;
    }
    // Loops, delay and speed change how long a tween runs, so their setters pass `timing` as true.
    // Ease, relative and From change only its values and stay open to a nested tween that has not
    // started.
    if (timing && core->parent != nullptr) {
        Log::Warning("A tween's timing cannot change once it is in a sequence");
        return nullptr;
    }
    return core;
}

}  // namespace

// --- State

bool TweenBase::IsActive() const {
    return Resolve(id_) != nullptr;
}

bool TweenBase::IsPlaying() const {
    const TweenCore* core = Resolve(id_);
    if (core == nullptr || !core->playing || core->complete) {
        return false;
    }
    // A nested tween advances with its sequence, so its own playing flag is not enough: a paused
    // parent holds it still.
    return core->parent == nullptr || core->parent->playing;
}

bool TweenBase::IsComplete() const {
    const TweenCore* core = Resolve(id_);
    return core != nullptr && core->complete;
}

float TweenBase::Elapsed(bool includeLoops) const {
    const TweenCore* core = Resolve(id_);
    if (core == nullptr) {
        return 0.0f;
    }
    // The position counts from the start of the delay, hence the subtraction; during the delay it
    // would be negative and is held at 0. With a delay of 1, rounds of 2 s and one round
    // completed, position 4.5 gives 3.5 s played in all and 1.5 s in this round.
    const double played = std::max(0.0, core->position - core->delay);
    if (includeLoops) {
        return static_cast<float>(played);
    }
    // Once the last round is counted as completed, the subtraction below would give 0 for a tween
    // standing at its end, so the full round is returned instead.
    if (core->complete) {
        return core->duration;
    }
    // The product is taken in double so that many completed rounds do not add float rounding to
    // the remainder.
    return static_cast<float>(played - static_cast<double>(core->completedLoops) * core->duration);
}

float TweenBase::Duration(bool includeLoops) const {
    const TweenCore* core = Resolve(id_);
    if (core == nullptr) {
        return 0.0f;
    }
    return includeLoops ? static_cast<float>(TweenSystem::FullDuration(*core)) : core->duration;
}

float TweenBase::Delay() const {
    const TweenCore* core = Resolve(id_);
    return core != nullptr ? core->delay : 0.0f;
}

float TweenBase::ElapsedDelay() const {
    const TweenCore* core = Resolve(id_);
    // Stops at the delay once that is over: with a delay of 2, position 0.5 gives 0.5 and position
    // 3 gives 2.
    return core != nullptr ? static_cast<float>(std::min<double>(core->position, core->delay)) : 0.0f;
}

int TweenBase::Loops() const {
    const TweenCore* core = Resolve(id_);
    // SetLoopsImpl stores either -1 or at least 1, so the 0 for a missing tween is not a count it
    // could have set.
    return core != nullptr ? core->loops : 0;
}

int TweenBase::CompletedLoops() const {
    const TweenCore* core = Resolve(id_);
    return core != nullptr ? core->completedLoops : 0;
}

// --- Control

void TweenBase::Kill(bool complete) {
    if (TweenCore* core = ResolveFree(id_)) {
        // Instance() needs no null check here or in the controls below: a resolved tween can only
        // have come from a running system.
        TweenSystem::Instance()->Kill(*core, complete);
    }
}

void TweenBase::Pause() {
    if (TweenCore* core = ResolveFree(id_)) {
        // Pausing just clears the flag that IsPlaying reads, while Play goes through the system.
        core->playing = false;
    }
}

void TweenBase::Play() {
    if (TweenCore* core = ResolveFree(id_)) {
        TweenSystem::Instance()->Play(*core);
    }
}

void TweenBase::Restart(bool includeDelay) {
    if (TweenCore* core = ResolveFree(id_)) {
        TweenSystem::Instance()->Restart(*core, includeDelay);
    }
}

void TweenBase::Complete(bool withCallbacks) {
    if (TweenCore* core = ResolveFree(id_)) {
        TweenSystem::Instance()->Complete(*core, withCallbacks);
    }
}

void TweenBase::Goto(float position, bool andPlay) {
    if (TweenCore* core = ResolveFree(id_)) {
        TweenSystem::Instance()->Goto(*core, position, andPlay);
    }
}

// --- Settings

void TweenBase::SetEaseImpl(Ease ease, const EaseOptions* options) {
    if (TweenCore* core = ResolveUnstarted(id_, false)) {
        core->ease = ease;
        // A curve takes the place of the ease, so one set earlier has to go or the new ease would
        // have no effect.
        core->curve.reset();
        // Without options the defaults are restored, so an overshoot or period from an earlier
        // SetEase does not leak into the new ease.
        core->easeOptions = options != nullptr ? *options : EaseOptions{};
    }
}

void TweenBase::SetEaseCurveImpl(AnimationCurve curve) {
    if (TweenCore* core = ResolveUnstarted(id_, false)) {
        core->curve = std::move(curve);
    }
}

void TweenBase::SetLoopsImpl(int loops, LoopType type) {
    if (TweenCore* core = ResolveUnstarted(id_, true)) {
        // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = type;
    }
}

void TweenBase::SetDelayImpl(float seconds) {
    if (TweenCore* core = ResolveUnstarted(id_, true)) {
        // Negative delays count as none. So do infinite ones, which would otherwise keep the tween
        // waiting for ever.
        core->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    }
}

void TweenBase::SetUpdateImpl(TimeMode mode) {
    if (TweenCore* core = Resolve(id_)) {
        core->timeMode = mode;
    }
}

void TweenBase::SetAutoKillImpl(bool autoKill) {
    if (TweenCore* core = Resolve(id_)) {
        core->autoKill = autoKill;
    }
}

void TweenBase::SetRelativeImpl(bool relative) {
    if (TweenCore* core = ResolveUnstarted(id_, false)) {
        core->relative = relative;
    }
}

void TweenBase::SetSpeedBasedImpl(bool speedBased) {
    if (TweenCore* core = ResolveUnstarted(id_, true)) {
        // The length is worked out from the distance to cover, which the plugin measures: 10 units
        // at a speed of 5 take 2 s. A sequence, or a tween without a plugin, has no such distance.
        if (core->kind != detail::TweenKind::Tweener || !core->plugin) {
            Log::Warning("Only a tween of a value or a path can be speed-based");
            return;
        }
        core->speedBased = speedBased;
    }
}

void TweenBase::SetTargetImpl(const void* target) {
    if (TweenCore* core = Resolve(id_)) {
        // Only the address is stored; the tween neither owns the target nor reads through it here.
        core->target = target;
    }
}

void TweenBase::SetLinkImpl(const GameObject* object) {
    if (TweenCore* core = Resolve(id_)) {
        // The link is made by object id, so the pointer has to be valid only during this call. A
        // null object passes on a default ObjectId.
        TweenSystem::Instance()->SetLink(*core, object != nullptr ? object->objectId() : ObjectId{});
    }
}

void TweenBase::SetLinkImpl(const Component* component) {
    if (TweenCore* core = Resolve(id_)) {
        TweenSystem::Instance()->SetLink(*core, component != nullptr ? component->objectId() : ObjectId{});
    }
}

void TweenBase::SetCallbackImpl(Callback which, std::function<void()> callback) {
    TweenCore* core = Resolve(id_);
    if (core == nullptr) {
        return;
    }
    // Assignment replaces the earlier callback of that kind, and an empty function removes it.
    switch (which) {
        case Callback::Start:
            core->onStart = std::move(callback);
            break;
        case Callback::Play:
            core->onPlay = std::move(callback);
            break;
        case Callback::Update:
            core->onUpdate = std::move(callback);
            break;
        case Callback::StepComplete:
            core->onStepComplete = std::move(callback);
            break;
        case Callback::Complete:
            core->onComplete = std::move(callback);
            break;
        case Callback::Kill:
            core->onKill = std::move(callback);
            break;
    }
}

// --- Tweener

Tweener& Tweener::From(bool relative) {
    TweenCore* core = ResolveUnstarted(id_, false);
    if (core == nullptr || !core->plugin) {
        return *this;
    }
    // Reads the current value as the end and writes the start to the target at once. With a value
    // tween at 3 and a given value of 5, From() runs from 5 to 3 and From(true) from 8 to 3. The
    // choice comes from this argument; the flag stored by SetRelative is not consulted.
    if (!core->plugin->FromCurrent(relative)) {
        Log::Warning("This tween cannot run from another value");
    }
    return *this;
}

// The four From overloads below are what instantiate this template, so it serves exactly their
// types.
template <class T>
Tweener& Tweener::FromValue(T value) {
    TweenCore* core = ResolveUnstarted(id_, false);
    if (core == nullptr) {
        return *this;
    }
    // The cast succeeds only for the exact value type, so a Vector3 given to a float tween ends in
    // the warning. A tween without a plugin ends there too, since casting null gives null.
    auto* plugin = dynamic_cast<detail::ValuePlugin<T>*>(core->plugin.get());
    if (plugin == nullptr) {
        Log::Warning("A tween's From value must be of the type it animates");
        return *this;
    }
    // The end is fixed now, using the relative flag as it stands, and the plugin's Startup later
    // leaves it alone. SetRelative must therefore come before From: at 3 with a given value of 5,
    // From(2) runs from 2 to 8 if relative was set, otherwise from 2 to 5.
    plugin->FromValue(value, core->relative);
    return *this;
}

Tweener& Tweener::From(float value) {
    return FromValue(value);
}
Tweener& Tweener::From(Vector2 value) {
    return FromValue(value);
}
Tweener& Tweener::From(Vector3 value) {
    return FromValue(value);
}
Tweener& Tweener::From(Color value) {
    return FromValue(value);
}

Tweener& Tweener::OnWaypointChange(std::function<void(int)> callback) {
    TweenCore* core = Resolve(id_);
    if (core == nullptr) {
        return *this;
    }
    // Uses Resolve, so the callback can be set or replaced even while the path is running.
    auto* path = dynamic_cast<detail::PathPlugin*>(core->plugin.get());
    if (path == nullptr) {
        Log::Warning("Only a path tween has waypoints");
        return *this;
    }
    path->SetWaypointCallback(std::move(callback));
    return *this;
}

// --- Sequence

namespace {

TweenCore* ResolveSequence(TweenId id) {
    TweenCore* core = Resolve(id);
    return core != nullptr && core->kind == detail::TweenKind::Sequence ? core : nullptr;
}

// A sequence still being built: not started and not inside another sequence.
TweenCore* ResolveOpenSequence(TweenId id) {
    TweenCore* core = ResolveSequence(id);
    // Besides a started sequence, this shuts out one still waiting in its delay and one already
    // nested, so its length cannot change under the parent.
    if (core != nullptr && (core->started || core->position > 0.0 || core->parent != nullptr)) {
        Log::Warning("A sequence cannot take more once it has started or is inside another sequence");
        return nullptr;
    }
    return core;
}

double NonNegative(float seconds) {
    // NaN, infinite and negative times all become 0, which keeps item starts and the sequence's
    // length finite and ordered.
    return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
}

}  // namespace

Sequence& Sequence::Append(const TweenBase& tween) {
    TweenCore* sequence = ResolveSequence(id_);
    TweenCore* child = Resolve(tween.id());
    // The current length is the end of everything so far: in a sequence of 2 s the child is placed
    // at 2. Nest's result is dropped, so the chain carries on whatever it answers.
    if (sequence != nullptr && child != nullptr) {
        (void)TweenSystem::Instance()->Nest(*sequence, *child, sequence->duration);
    }
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    TweenCore* sequence = ResolveSequence(id_);
    TweenCore* child = Resolve(tween.id());
    // Depends on each addition recording where it began. After AppendInterval(0.5) on a sequence
    // of 2 s, a joined tween is placed at 2, alongside the pause.
    if (sequence != nullptr && child != nullptr) {
        (void)TweenSystem::Instance()->Nest(*sequence, *child, sequence->lastItemStart);
    }
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenBase& tween) {
    TweenCore* sequence = ResolveSequence(id_);
    TweenCore* child = Resolve(tween.id());
    if (sequence != nullptr && child != nullptr) {
        (void)TweenSystem::Instance()->Nest(*sequence, *child, NonNegative(atPosition));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenCore* sequence = ResolveOpenSequence(id_)) {
        // A callback takes no time, so the length stays as it is and whatever is appended next
        // shares its start.
        sequence->items.push_back(detail::SequenceItem{sequence->duration, nullptr, std::move(callback)});
        sequence->lastItemStart = sequence->duration;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (TweenCore* sequence = ResolveOpenSequence(id_)) {
        const double at = NonNegative(atPosition);
        // The item goes to the back of the list whatever its time, so the list follows the order
        // of adding, not of playing.
        sequence->items.push_back(detail::SequenceItem{at, nullptr, std::move(callback)});
        // A callback past the end stretches the sequence to reach it: at 3 in a sequence of 2 s
        // the length becomes 3, while at 1 it stays 2.
        sequence->duration = static_cast<float>(std::max<double>(sequence->duration, at));
        sequence->lastItemStart = at;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* sequence = ResolveOpenSequence(id_)) {
        // Taken before the length grows; afterwards it would point to the end of the pause, and
        // Join would start there.
        sequence->lastItemStart = sequence->duration;
        sequence->duration += static_cast<float>(NonNegative(seconds));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* sequence = ResolveOpenSequence(id_)) {
        const double shift = NonNegative(seconds);
        // Every item moves by the same amount, so their spacing is kept: starts 0 and 2 in a
        // sequence of 3 s become 1 and 3 in one of 4 s after a pause of 1.
        for (detail::SequenceItem& item : sequence->items) {
            item.start += shift;
        }
        sequence->duration += static_cast<float>(shift);
        // The pause is now the last thing added and it begins at 0, so a following Join starts
        // there and not beside the item added before it.
        sequence->lastItemStart = 0.0;
    }
    return *this;
}

}  // namespace engine
