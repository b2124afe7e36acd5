// The tween system: storage, the frame's advance, moving a tween or a sequence to a time, and the
// controls.
//
// [SECTION] Storage
// [SECTION] The frame
// [SECTION] Moving to a time
// [SECTION] Sequences
// [SECTION] Controls
// [SECTION] Bound objects and targets

#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "engine/tween/detail/tween_core.h"

namespace engine {

using detail::SequenceItem;
using detail::TweenCore;
using detail::TweenKind;
using detail::TweenPlugin;

// Registered by the constructor and cleared by the destructor, so it is null between worlds.
TweenSystem* TweenSystem::instance_ = nullptr;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Rounds played out one by one in a single advance (callbacks, a sequence's timeline); a tiny looping
// tween that crosses more only plays out the last of them, so that it cannot stall a frame.
constexpr int kMaxRoundsPerAdvance = 1000;

// Generations are unique across the whole run, so a handle never finds a later tween, even one of
// a later world.
std::uint64_t g_lastGeneration = 0;

// Marks the system busy while user callbacks may run, so that killed tweens are released only
// once nothing can still be reading them.
class Busy {
  public:
    // A counter rather than a flag, because these scopes nest: a callback run by the frame's
    // advance may kill a tween, and leaving that inner scope must not let ReleaseDead free
    // anything while the outer loop still runs.
    explicit Busy(int& depth) : depth_(depth) { ++depth_; }
    ~Busy() { --depth_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    int& depth_;
};

double ChildEnd(const TweenCore& child) {
    return child.delay + TweenSystem::FullDuration(child);
}

}  // namespace

// [SECTION] Storage

TweenSystem::TweenSystem() {
    HAYLOFT_ASSERT(instance_ == nullptr, "one tween system per world");
    instance_ = this;
}

TweenSystem::~TweenSystem() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

// Takes over the plugin, which is null for sequences and delayed calls. The returned reference
// stays good while slots_ grows, since each core has its own heap allocation; it ends when
// ReleaseDead resets the slot.
TweenCore& TweenSystem::Create(TweenKind kind, std::unique_ptr<TweenPlugin> plugin) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    auto core = std::make_unique<TweenCore>();
    // A slot may serve many tweens in turn, but each gets a new generation, so an old handle to a
    // reused slot fails the id comparison in Find. Counting starts at 1, which leaves 0 to mean no
    // tween.
    core->id = TweenId{index, ++g_lastGeneration};
    core->kind = kind;
    core->createdFrame = Time::frameCount();
    if (kind == TweenKind::Sequence) {
        // A sequence's ease bends its whole timeline, so any other curve would shift the times of
        // everything inside.
        core->ease = Ease::Linear;
    }
    if (plugin) {
        plugin->SetOwner(core.get());
    }
    core->plugin = std::move(plugin);
    slots_[index] = std::move(core);
    active_.push_back(index);
    return *slots_[index];
}

TweenCore* TweenSystem::Find(TweenId id) const {
    if (id.generation == 0 || id.index >= slots_.size()) {
        return nullptr;
    }
    TweenCore* core = slots_[id.index].get();
    return core != nullptr && core->id == id && core->alive ? core : nullptr;
}

// Loop counts of 0 and 1 both mean one round and a negative count means endless: 2 s gives 2 with
// loops 0, 6 with loops 3 and infinity with loops -1. An endless tween of zero length gives 0.
double TweenSystem::FullDuration(const TweenCore& tween) {
    if (tween.loops < 0 && tween.duration > 0.0f) {
        return kInfinity;
    }
    return static_cast<double>(tween.duration) * std::max(1, tween.loops);
}

void TweenSystem::ReleaseDead() {
    if (updating_ != 0 || dead_.empty()) {
        return;
    }
    // A sequence takes what is inside it along.
    std::vector<std::uint32_t> release;
    release.swap(dead_);
    for (size_t i = 0; i < release.size(); ++i) {
        TweenCore* core = slots_[release[i]].get();
        for (const SequenceItem& item : core->items) {
            if (item.tween != nullptr) {
                release.push_back(item.tween->id.index);
            }
        }
    }
    for (std::uint32_t index : release) {
        slots_[index].reset();
        free_.push_back(index);
    }
    // Done in the same call that frees the indexes: if Create reused one while active_ still
    // listed it, that tween would advance twice a frame. Tweens nested since the last release also
    // leave here; until then the loops over active_ skip them by their parent.
    std::erase_if(active_, [this](std::uint32_t index) {
        const TweenCore* core = slots_[index].get();
        return core == nullptr || core->parent != nullptr;
    });
}

void TweenSystem::Call(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween callback threw: ") + e.what());
    } catch (...) {
        Log::Error("A tween callback threw an unknown exception");
    }
}

// [SECTION] The frame

void TweenSystem::AfterRoutines() {
    {
        Busy busy(updating_);
        const int frame = Time::frameCount();
        const float gameDelta = Time::deltaTime();
        const float realDelta = Time::unscaledDeltaTime();
        // Tweens made during the advance join it; they are skipped as made in this frame.
        for (size_t i = 0; i < active_.size(); ++i) {
            TweenCore* core = slots_[active_[i]].get();
            if (core == nullptr || !core->alive || core->parent != nullptr || !core->playing ||
                core->complete || core->createdFrame == frame) {
                continue;
            }
            const float delta = core->timeMode == TimeMode::Game ? gameDelta : realDelta;
            MoveTo(*core, core->position + delta, true, true);
        }
    }
    ReleaseDead();
}

// [SECTION] Moving to a time

void TweenSystem::Startup(TweenCore& tween, bool callbacks) {
    // Restart leaves this set, so a restarted tween does not repeat the plugin's start, the speed
    // conversion or onStart.
    tween.started = true;
    if (tween.plugin) {
        try {
            tween.plugin->Startup(tween.relative);
        } catch (const std::exception& e) {
            Log::Error(std::string("A tween's target threw when the tween started: ") + e.what());
            KillNow(tween, true);
            return;
        }
        if (tween.speedBased) {
            // Until here a speed-based tween keeps its speed in duration; a distance of 10 at
            // speed 5 becomes 2 s. Converting twice would take those seconds for a speed. A speed
            // of 0 gives a duration of 0.
            const float speed = tween.duration;
            tween.duration = speed > 0.0f ? tween.plugin->Distance() / speed : 0.0f;
        }
    }
    if (callbacks) {
        Call(tween.onStart);
        if (tween.alive) {
            Call(tween.onPlay);
        }
    }
}

void TweenSystem::MoveTo(TweenCore& tween, double position, bool callbacks, bool internal) {
    if (!tween.alive) {
        return;
    }
    position = std::max(0.0, position);
    if (!tween.started) {
        // Still waiting: the time is noted, but no value is set and no callback runs. A tween that
        // has already started does not stop here; put back inside its delay, it is held at the
        // start of its first round if it has a length.
        if (position < tween.delay) {
            tween.position = position;
            return;
        }
        Startup(tween, callbacks);
        if (!tween.alive) {
            return;
        }
    }
    // Worked out after Startup, which can turn a speed into a duration. With delay 1, duration 2
    // and 3 loops the end is 7, so a position of 9 is cut to 7.
    const double end = tween.delay + FullDuration(tween);
    position = std::min(position, end);
    tween.position = position;

    // Which round, and how far into it.
    const double played = std::max(0.0, position - tween.delay);
    const double length = tween.duration;
    int round = 0;
    double local = 0.0;
    bool atEnd = false;
    if (length <= 0.0) {
        atEnd = true;
        round = std::max(0, tween.loops - 1);
    } else if (tween.loops >= 0 && played >= length * std::max(1, tween.loops)) {
        // The very end belongs to the last round, not to one after it: with 3 rounds of 2 s, 6 s
        // gives round 2 and local 2, while 4 s gives round 2 and local 0.
        atEnd = true;
        round = std::max(1, tween.loops) - 1;
        local = length;
    } else {
        const double rounds = std::floor(played / length);
        // An endless tween can outgrow int, and converting a double that does not fit is
        // undefined. Stopping one below the maximum leaves room for the + 1 in Complete.
        round = rounds < static_cast<double>(std::numeric_limits<int>::max() - 1)
                    ? static_cast<int>(rounds)
                    : std::numeric_limits<int>::max() - 1;
        local = played - static_cast<double>(round) * length;
    }
    const int completedBefore = tween.completedLoops;
    tween.completedLoops = atEnd ? round + 1 : round;

    if (tween.kind == TweenKind::Tweener) {
        ApplyTweener(tween, round, local);
    } else {
        // A sequence finishes every round it crosses; a restarting one then rewinds.
        const bool yoyo = tween.loopType == LoopType::Yoyo;
        // Yoyo rounds alternate, even ones ending at length and odd ones at 0. When the new round
        // is not later than sequenceRound, as after a jump backwards, the loop does nothing and
        // the single move below does the work.
        for (int r = std::max(tween.sequenceRound, round - kMaxRoundsPerAdvance); r < round && tween.alive;
             ++r) {
            MoveSequence(tween, yoyo && r % 2 == 1 ? 0.0 : length, internal);
            if (!yoyo && tween.alive) {
                MoveSequence(tween, 0.0, false);
                // The rewind runs no callbacks. Setting -1 puts the timeline just before its
                // start, so that a callback at exactly 0 counts as crossed again in the next
                // round; standing at 0, it would be missed.
                tween.sequenceTime = -1.0;
            }
        }
        tween.sequenceRound = round;
        if (tween.alive) {
            double share = length > 0.0 ? local / length : 1.0;
            // An odd yoyo round runs backwards: 0.5 s into a 2 s round is a share of 0.25, turned
            // into 0.75 before easing, so the way back retraces the way out.
            if (yoyo && round % 2 == 1) {
                share = 1.0 - share;
            }
            const float eased = tween.curve
                                    ? tween.curve->Evaluate(static_cast<float>(share))
                                    : EaseValue(tween.ease, static_cast<float>(share), tween.easeOptions);
            // A curve may go below 0 or past 1, but the timeline has nothing outside 0 to length,
            // so overshoot is cut off.
            MoveSequence(tween, std::clamp(static_cast<double>(eased) * length, 0.0, length), internal);
        }
    }
    if (!tween.alive) {
        return;
    }

    if (callbacks) {
        Call(tween.onUpdate);
        // Once for each round this move finished, after the value is in place. completedLoops is
        // read again each time, so a callback that restarts the tween, which sets it to 0, ends
        // the loop.
        for (int r = std::max(completedBefore, tween.completedLoops - kMaxRoundsPerAdvance);
             r < tween.completedLoops && tween.alive; ++r) {
            Call(tween.onStepComplete);
        }
    }
    if (!atEnd) {
        tween.complete = false;
        return;
    }
    if (tween.complete || !tween.alive) {
        return;
    }
    // Set before the callbacks, so that one of them calling Complete on this tween returns at once
    // instead of running them again.
    tween.complete = true;
    if (callbacks) {
        Call(tween.delayedCall);
        if (tween.alive) {
            Call(tween.onComplete);
        }
    }
    // A nested tween stays alive after its end, because its sequence may rewind it or play it
    // again in the next round.
    if (tween.alive && tween.parent == nullptr && tween.autoKill) {
        KillNow(tween, true);
    }
}

void TweenSystem::ApplyTweener(TweenCore& tween, int round, double local) {
    if (!tween.plugin) {
        return;
    }
    if (!tween.plugin->TargetAlive()) {
        KillNow(tween, true);
        return;
    }
    double share = tween.duration > 0.0f ? local / tween.duration : 1.0;
    if (tween.loopType == LoopType::Yoyo && round % 2 == 1) {
        share = 1.0 - share;
    }
    const float eased = tween.curve ? tween.curve->Evaluate(static_cast<float>(share))
                                    : EaseValue(tween.ease, static_cast<float>(share), tween.easeOptions);
    try {
        tween.plugin->Apply(eased, tween.loopType == LoopType::Incremental ? round : 0);
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's target threw: ") + e.what());
        KillNow(tween, true);
    }
}

// [SECTION] Sequences

// Moves the sequence's timeline from where it stands to `to`. Everything it holds is taken to each
// time where something starts, ends or is called in turn, so that callbacks run in time order
// even when one frame crosses several of them; at one time, in the order they were added (in the
// reverse order when running backwards).
void TweenSystem::MoveSequence(TweenCore& sequence, double to, bool internal) {
    const double from = sequence.sequenceTime;
    if (to == from) {
        return;
    }
    sequence.sequenceTime = to;
    const bool forward = to > from;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    std::vector<double> stops;
    auto addStop = [&](double t) {
        // Both ends are left out: the earlier move dealt with `from`, and `to` is added last.
        // Going from 0 to 5 with a child that runs from 1 to 3 and a callback at 3 gives the stops
        // 1, 3 and 5.
        if (t > low && t < high) {
            stops.push_back(t);
        }
    };
    for (const SequenceItem& item : sequence.items) {
        addStop(item.start);
        if (item.tween != nullptr) {
            addStop(item.start + ChildEnd(*item.tween));
        }
    }
    if (forward) {
        std::sort(stops.begin(), stops.end());
    } else {
        std::sort(stops.begin(), stops.end(), std::greater<>());
    }
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    stops.push_back(to);

    const size_t count = sequence.items.size();
    double previous = from;
    for (const double stop : stops) {
        for (size_t k = 0; k < count; ++k) {
            const SequenceItem& item = sequence.items[forward ? k : count - 1 - k];
            if (item.tween == nullptr) {
                // The time being left is excluded and the time reached is included. A yoyo
                // sequence that turns at 4 so runs a callback at 4 once, on the way out; coming
                // back, 4 is not below the previous time.
                const bool crossed = forward ? (previous < item.start && item.start <= stop)
                                             : (stop <= item.start && item.start < previous);
                if (internal && crossed) {
                    Call(item.callback);
                }
            } else {
                TweenCore& child = *item.tween;
                // Going forward, a child waits for its start time; going backward, one that has
                // not started has nothing to undo.
                if (!child.alive || (forward ? stop < item.start : !child.started)) {
                    continue;
                }
                // Outside its own span a child is held at 0 or at its full length. Once it stands
                // there the test below skips it, so a finished child gets no more onUpdate calls.
                const double childTime = std::clamp(stop - item.start, 0.0, ChildEnd(child));
                if (!child.started || child.position != childTime) {
                    MoveTo(child, childTime, internal, internal);
                }
            }
            if (!sequence.alive) {
                return;
            }
        }
        previous = stop;
    }
}

bool TweenSystem::Nest(TweenCore& sequence, TweenCore& child, double start) {
    // A parent has already counted this sequence's length, and a timeline under way is not gone
    // over again, so additions are refused from then on.
    if (sequence.parent != nullptr || sequence.started || sequence.position > 0.0) {
        Log::Warning("A sequence cannot take more once it has started or is inside another sequence");
        return false;
    }
    if (&child == &sequence || child.parent != nullptr || child.started || child.position > 0.0) {
        Log::Warning("Only a tween that has not started and is in no sequence can go into a sequence");
        return false;
    }
    if (child.loops < 0) {
        Log::Warning("A tween inside a sequence cannot loop for ever; it plays once");
        child.loops = 1;
    }
    if (child.speedBased) {
        Log::Warning("A tween inside a sequence cannot be speed-based; its duration counts as seconds");
        child.speedBased = false;
    }
    child.parent = &sequence;
    child.playing = true;
    start = std::max(0.0, start);
    sequence.items.push_back(SequenceItem{start, &child, {}});
    // Grows but does not shrink: with a duration of 2, a child placed at 1.5 that ends 2.5 s later
    // makes it 4. The loop count is corrected above first, as an endless child would make this
    // infinite.
    sequence.duration = static_cast<float>(std::max<double>(sequence.duration, start + ChildEnd(child)));
    sequence.lastItemStart = start;
    return true;
}

// [SECTION] Controls

void TweenSystem::KillNow(TweenCore& tween, bool runCallbacks) {
    // Marks the tween and all it holds as dead; the memory stays until ReleaseDead. The onKill of
    // nested tweens runs before that of their sequence. A second call, even from within onKill,
    // returns here.
    if (!tween.alive) {
        return;
    }
    Busy busy(updating_);
    tween.alive = false;
    tween.playing = false;
    if (tween.link.valid()) {
        const auto it = links_.find(tween.link.generation);
        // The entry goes with its last tween, since KillLinked and OnObjectDestroyed return early
        // when nothing is listed.
        if (it != links_.end() && --it->second <= 0) {
            links_.erase(it);
        }
    }
    for (const SequenceItem& item : tween.items) {
        if (item.tween != nullptr) {
            KillNow(*item.tween, runCallbacks);
        }
    }
    // Nested tweens go with their sequence, which still lists them.
    if (tween.parent == nullptr) {
        dead_.push_back(tween.id.index);
    }
    if (runCallbacks) {
        Call(tween.onKill);
    }
}

void TweenSystem::Kill(TweenCore& tween, bool complete) {
    {
        // Complete may already kill the tween through autoKill. This scope keeps its memory until
        // KillNow has looked at it and found it dead; the release inside Complete does nothing
        // meanwhile.
        Busy busy(updating_);
        if (complete) {
            Complete(tween, false);
        }
        KillNow(tween, true);
    }
    ReleaseDead();
}

void TweenSystem::Complete(TweenCore& tween, bool withCallbacks) {
    {
        Busy busy(updating_);
        if (!tween.alive || tween.complete) {
            return;
        }
        // Endless loops end with the round they are in.
        const int loops = tween.loops;
        if (loops < 0) {
            // With 3 rounds done the limit becomes 4, which gives MoveTo a finite end to cut
            // infinity down to.
            tween.loops = tween.completedLoops + 1;
        }
        MoveTo(tween, kInfinity, true, withCallbacks);
        if (tween.alive) {
            tween.loops = loops;
        }
    }
    ReleaseDead();
}

void TweenSystem::Restart(TweenCore& tween, bool includeDelay) {
    {
        Busy busy(updating_);
        const bool wasPlaying = tween.playing && !tween.complete;
        if (tween.started) {
            if (tween.kind == TweenKind::Tweener) {
                // Sets the first value without going through MoveTo, so no onUpdate runs. It can
                // kill the tween when the target is gone, hence the test below.
                ApplyTweener(tween, 0, 0.0);
            } else {
                MoveSequence(tween, 0.0, false);
                tween.sequenceTime = -1.0;
                tween.sequenceRound = 0;
            }
        }
        if (!tween.alive) {
            return;
        }
        tween.position = includeDelay ? 0.0 : tween.delay;
        tween.completedLoops = 0;
        tween.complete = false;
        tween.playing = true;
        if (!wasPlaying && tween.started) {
            Call(tween.onPlay);
        }
    }
    ReleaseDead();
}

void TweenSystem::Goto(TweenCore& tween, float position, bool andPlay) {
    {
        Busy busy(updating_);
        const bool wasPlaying = tween.playing && !tween.complete;
        // The position counts from the end of the delay: with a delay of 1, going to 0.5 means
        // 1.5. Nested callbacks stay silent during the jump.
        MoveTo(tween, tween.delay + std::max(0.0f, position), true, false);
        if (tween.alive) {
            tween.playing = andPlay;
            if (andPlay && !wasPlaying && !tween.complete) {
                Call(tween.onPlay);
            }
        }
    }
    ReleaseDead();
}

void TweenSystem::Play(TweenCore& tween) {
    if (tween.playing) {
        return;
    }
    {
        Busy busy(updating_);
        tween.playing = true;
        if (tween.started && !tween.complete) {
            Call(tween.onPlay);
        }
    }
    ReleaseDead();
}

// [SECTION] Bound objects and targets

void TweenSystem::SetLink(TweenCore& tween, ObjectId object) {
    if (tween.link.valid()) {
        const auto it = links_.find(tween.link.generation);
        if (it != links_.end() && --it->second <= 0) {
            links_.erase(it);
        }
    }
    tween.link = object;
    if (object.valid()) {
        ++links_[object.generation];
    }
}

void TweenSystem::KillLinked(ObjectId object) {
    if (!links_.contains(object.generation)) {
        return;
    }
    // Walks slots_ rather than active_, which drops nested tweens, so that a bound tween inside a
    // sequence is found too. Callers hold a Busy scope, as onKill may run here.
    for (size_t i = 0; i < slots_.size(); ++i) {
        TweenCore* core = slots_[i].get();
        if (core != nullptr && core->alive && core->link == object) {
            KillNow(*core, true);
        }
    }
}

void TweenSystem::OnObjectDestroyed(GameObject& object) {
    if (links_.empty()) {
        ReleaseDead();
        return;  // nothing bound to any object: a farm taken down need not list its components
    }
    {
        Busy busy(updating_);
        KillLinked(object.objectId());
        for (Component* component : object.GetComponents<Component>()) {
            KillLinked(component->objectId());
        }
    }
    ReleaseDead();
}

void TweenSystem::OnComponentDestroyed(Component& component) {
    {
        Busy busy(updating_);
        KillLinked(component.objectId());
    }
    ReleaseDead();
}

int TweenSystem::KillTarget(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    int count = 0;
    {
        // Each Kill below ends with a release; this scope holds it back, so active_ does not
        // shrink under the loop.
        Busy busy(updating_);
        for (size_t i = 0; i < active_.size(); ++i) {
            TweenCore* core = slots_[active_[i]].get();
            if (core != nullptr && core->alive && core->parent == nullptr && core->target == target) {
                ++count;
                Kill(*core, complete);
            }
        }
    }
    ReleaseDead();
    return count;
}

int TweenSystem::KillAll(bool complete) {
    int count = 0;
    {
        Busy busy(updating_);
        for (size_t i = 0; i < active_.size(); ++i) {
            TweenCore* core = slots_[active_[i]].get();
            if (core != nullptr && core->alive && core->parent == nullptr) {
                ++count;
                Kill(*core, complete);
            }
        }
    }
    ReleaseDead();
    return count;
}

bool TweenSystem::IsTweening(const void* target) const {
    if (target == nullptr) {
        return false;
    }
    for (const std::uint32_t index : active_) {
        const TweenCore* core = slots_[index].get();
        if (core != nullptr && core->alive && core->parent == nullptr && core->target == target) {
            return true;
        }
    }
    return false;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (const std::uint32_t index : active_) {
        const TweenCore* core = slots_[index].get();
        // Paused tweens count, and so do finished ones kept because autoKill is off; a sequence is
        // one, however much it holds.
        count += core != nullptr && core->alive && core->parent == nullptr ? 1 : 0;
    }
    return count;
}

}  // namespace engine
