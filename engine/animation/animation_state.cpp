/*
 * Plays skeleton animations on numbered tracks: an entry is put on a track or behind the track's
 * last entry, Update moves its time, and Apply writes the result into a Skeleton. A track slot
 * holds its current entry, which in turn holds the next one queued (next_) and the one it is
 * fading out of (mixingFrom_). What happens to entries is not called out on the spot but added to
 * pending_, and Drain runs those callbacks at the end of Update, once the tracks have moved. Apply
 * moves no time, so it shows the tracks as the last Update or change left them.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/animation/detail/clip_time.h"
#include "engine/platform/log.h"

namespace engine {

// --- TrackEntry

void TrackEntry::SetLoop(bool loop) {
    loop_ = loop;
    Touch();
}

void TrackEntry::SetTrackTime(float seconds) {
    // Negative, infinite and NaN times become 0. There is no upper limit, as animationTime() wraps
    // or holds whatever lies past the end.
    trackTime_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
    // The entry counts as not yet played from here, so replacing it before its next Advance starts
    // no fade (see SetCurrent).
    fresh_ = true;
    Touch();
}

void TrackEntry::SetTimeScale(float scale) {
    timeScale_ = scale;
    Touch();
}

// The entry holds its state weakly, so a caller may keep an entry longer than the state; a change
// to it then tells nobody.
void TrackEntry::Touch() const {
    if (const std::shared_ptr<AnimationState> state = state_.lock()) {
        state->Changed();
    }
}

// Track time keeps growing over the rounds, and this maps it into the animation. With a duration
// of 2 s, track time 5 gives 1 when looping and 2 when not; at exactly 2 a looping entry is back
// at 0.
float TrackEntry::animationTime() const {
    const double duration = animation_->duration;
    if (duration <= 0.0) {
        return 0.0f;
    }
    return static_cast<float>(loop_ ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration));
}

TrackEntry& TrackEntry::OnStart(Listener listener) {
    onStart_.push_back(std::move(listener));
    return *this;
}

TrackEntry& TrackEntry::OnInterrupt(Listener listener) {
    onInterrupt_.push_back(std::move(listener));
    return *this;
}

TrackEntry& TrackEntry::OnEnd(Listener listener) {
    onEnd_.push_back(std::move(listener));
    return *this;
}

TrackEntry& TrackEntry::OnComplete(Listener listener) {
    onComplete_.push_back(std::move(listener));
    return *this;
}

TrackEntry& TrackEntry::OnEvent(EventListener listener) {
    onEvent_.push_back(std::move(listener));
    return *this;
}

// --- AnimationState

namespace {

// Where the entry's current round ends on its track time: the end of its animation, of the loop it
// is in when it loops, or now when it has already played through without looping.
double TrackComplete(const TrackEntry& entry) {
    const double duration = entry.animation().duration;
    const double time = entry.trackTime();
    if (duration > 0.0) {
        if (entry.loop()) {
            // With a duration of 2 s and time 5, floor(2.5) + 1 is 3 and the round ends at 6. A
            // time of exactly 4 also gives 6, since a new round has then begun.
            return duration * (std::floor(time / duration) + 1.0);
        }
        if (time < duration) {
            return duration;
        }
    }
    return time;
}

// An exception derived from std::exception is logged and the next listener is still called, so one
// failing callback neither silences the others nor cuts Drain short.
template <class... Args>
void CallEach(const std::vector<std::function<void(Args...)>>& listeners, Args... args) {
    // A copy, so that a listener may add another to the same entry.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        try {
            listener(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("A track entry callback threw: ") + e.what());
        }
    }
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view animation, bool loop,
                                                     const TrackEntry* replacing) {
    // Both checks come before tracks_ is resized, so a refused call leaves the tracks as they
    // were.
    const SkeletonAnimationData* found = track >= 0 ? data_->FindAnimation(animation) : nullptr;
    if (found == nullptr) {
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    auto entry = std::make_shared<TrackEntry>(TrackEntry::MadeByState{}, data_, *found, track, loop);
    // weak_from_this() yields an empty pointer unless a shared_ptr owns this state, and Touch
    // would then have nothing to notify.
    entry->state_ = weak_from_this();
    // The fade length belongs to the pair of animations, so it is looked up only when there is an
    // entry to fade from.
    if (replacing != nullptr) {
        entry->mixDuration_ = data_->Mix(replacing->animationName(), found->name);
    }
    return entry;
}

// Puts the entry on its track, for a direct set as well as for a queued entry whose turn has come.
// The track must already exist, which NewEntry sees to. Callbacks are queued in a fixed order:
// Interrupt of the old entry, End of whatever it was still fading from, End of the old entry when
// no fade follows, then Start of the new one.
void AnimationState::SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry) {
    Changed();
    std::shared_ptr<TrackEntry> from = std::move(tracks_[static_cast<size_t>(track)]);
    tracks_[static_cast<size_t>(track)] = entry;
    if (from) {
        // This drops the rest of the old queue. When Update calls, the entry taking over is this
        // same next_, kept alive by the caller's own pointer.
        from->next_ = nullptr;
        Queue(Kind::Interrupt, from);
        // A fade still running under the replaced entry ends now.
        if (from->mixingFrom_) {
            Queue(Kind::End, from->mixingFrom_);
            from->mixingFrom_ = nullptr;
        }
        // An entry that never played has nothing to fade out of.
        if (entry->mixDuration_ > 0.0f && !from->fresh_) {
            // The old entry's End is held back here; it is queued when the fade runs out in
            // Update, or when this entry is itself replaced or cleared.
            entry->mixingFrom_ = from;
            entry->mixTime_ = 0.0;
        } else {
            Queue(Kind::End, from);
        }
    }
    Queue(Kind::Start, entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    // This points at the entry and not at the slot, so it stays valid when NewEntry resizes
    // tracks_.
    const TrackEntry* current = track >= 0 && static_cast<size_t>(track) < tracks_.size()
                                    ? tracks_[static_cast<size_t>(track)].get()
                                    : nullptr;
    std::shared_ptr<TrackEntry> entry = NewEntry(track, animation, loop, current);
    if (!entry) {
        return nullptr;
    }
    SetCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop,
                                                         float delay) {
    TrackEntry* last = track >= 0 && static_cast<size_t>(track) < tracks_.size()
                           ? tracks_[static_cast<size_t>(track)].get()
                           : nullptr;
    // The new entry goes behind the end of the chain, and its fade and start time are worked out
    // against that last entry.
    while (last != nullptr && last->next_) {
        last = last->next_.get();
    }
    std::shared_ptr<TrackEntry> entry = NewEntry(track, animation, loop, last);
    if (!entry) {
        return nullptr;
    }
    const double wait = std::isfinite(delay) ? delay : 0.0;
    if (last == nullptr) {
        entry->delay_ = std::max(0.0, wait);
        SetCurrent(track, entry);
    } else {
        // Here delay_ is a position on the last entry's track time, not a countdown. Behind a 2 s
        // animation at 0.5 s that does not loop, with a fade of 0.2 s and no extra wait, it is
        // 1.8. It is fixed now, so a later change to that entry's loop or time does not move it.
        entry->delay_ = std::max(0.0, TrackComplete(*last) - entry->mixDuration_ + wait);
        last->next_ = entry;
        Changed();
    }
    return entry;
}

// Clearing has no fade and queues no Interrupt: the entry leaves the track at once and its End is
// called in the next drain. The empty slot remains, so trackCount() does not shrink.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[static_cast<size_t>(track)]) {
        return;
    }
    Changed();
    std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<size_t>(track)]);
    current->next_ = nullptr;
    if (current->mixingFrom_) {
        Queue(Kind::End, current->mixingFrom_);
        current->mixingFrom_ = nullptr;
    }
    Queue(Kind::End, current);
}

void AnimationState::ClearTracks() {
    for (int t = 0; t < trackCount(); ++t) {
        ClearTrack(t);
    }
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[static_cast<size_t>(track)]
                                                                     : nullptr;
}

// Moves the entry's time on and queues the events and completions passed on the way. Negative
// seconds count as 0, so a negative time scale holds the entry still instead of playing it
// backwards.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double seconds) {
    const SkeletonAnimationData& animation = *entry->animation_;
    const double from = entry->trackTime_;
    const double to = from + std::max(0.0, seconds);
    detail::ForEachCrossed(
        animation.events.size(), [&animation](size_t i) { return animation.events[i].time; },
        animation.duration, entry->loop_, from, to, entry->fresh_,
        [&](size_t i) { Queue(Kind::Event, entry, &animation.events[i]); },
        [&] {
            // The flag is set at once, while the callback waits for Drain.
            entry->complete_ = true;
            Queue(Kind::Complete, entry);
        });
    entry->trackTime_ = to;
    entry->fresh_ = false;
}

void AnimationState::Changed() {
    ++changes_;
    if (onChange_) {
        onChange_();
    }
}

// True when a further Update would change nothing: no callback is waiting, and each track is empty
// or holds an entry that has played out with no loop, fade, delay or successor. A fresh entry does
// not count as settled even at zero duration, because it still needs one Advance to report its
// events and completion.
bool AnimationState::settled() const {
    if (!pending_.empty()) {
        return false;
    }
    return std::all_of(tracks_.begin(), tracks_.end(), [](const std::shared_ptr<TrackEntry>& entry) {
        return !entry || (!entry->loop_ && !entry->fresh_ && !entry->next_ && !entry->mixingFrom_ &&
                          entry->delay_ <= 0.0 && entry->trackTime_ >= entry->animation_->duration);
    });
}

void AnimationState::Update(float delta) {
    // A delta of 0 passes, so Update(0) still runs the waiting callbacks.
    if (!std::isfinite(delta) || delta < 0.0f) {
        return;
    }
    const double stateDelta = static_cast<double>(delta) * timeScale_;
    for (size_t t = 0; t < tracks_.size(); ++t) {
        std::shared_ptr<TrackEntry> current = tracks_[t];
        if (!current) {
            continue;
        }
        // The fade from the replaced entry runs on the state's time.
        if (current->mixingFrom_) {
            current->mixTime_ += stateDelta;
            if (current->mixTime_ >= current->mixDuration_) {
                Queue(Kind::End, current->mixingFrom_);
                current->mixingFrom_ = nullptr;
            }
        }
        double step = stateDelta * current->timeScale_;
        // An entry started on an empty track with a delay waits it out first.
        if (current->delay_ > 0.0) {
            // The part of the step beyond the delay is played in the same frame: with 0.1 s left
            // and a step of 0.25, delay_ falls to -0.15 and 0.15 s is played.
            current->delay_ -= step;
            if (current->delay_ > 0.0) {
                continue;
            }
            step = -current->delay_;
            current->delay_ = 0.0;
        }
        // Queued entries take over when the current one has played up to their start.
        for (;;) {
            const std::shared_ptr<TrackEntry> next = current->next_;
            if (!next || current->trackTime_ + step < next->delay_) {
                Advance(current, step);
                break;
            }
            // The current entry plays exactly up to the switch and the rest goes to the next,
            // converted through the state's time because each entry has its own scale. At 1.75
            // with the switch at 2 and a step of 0.5, 0.25 is played; from scale 1 to scale 2 the
            // remaining 0.25 becomes a step of 0.5. Played is 0 when the entry is already past the
            // switch.
            const double played = std::max(0.0, next->delay_ - current->trackTime_);
            Advance(current, played);
            const double left = current->timeScale_ > 0.0f ? (step - played) / current->timeScale_ : 0.0;
            // This was a position on the previous entry's time; left in place it would be waited
            // out again as a countdown, and Apply would skip the entry.
            next->delay_ = 0.0;
            SetCurrent(static_cast<int>(t), next);
            current = next;
            step = left * current->timeScale_;
        }
    }
    // Callbacks run after the loop over the tracks, so a listener that sets or clears animations
    // cannot alter tracks_ in the middle of it.
    Drain();
}

// Moves each animated property from its present pose towards the sampled value by alpha: a
// rotation of 40 with a sample of 80 and alpha 0.25 becomes 50. Alpha 1 replaces the value.
void AnimationState::ApplyEntry(const TrackEntry& entry, float alpha, Skeleton& skeleton) {
    const float time = entry.animationTime();
    for (const BoneTimeline& timeline : entry.animation().timelines) {
        const Vector2 value = timeline.Sample(time);
        Skeleton::Pose& pose = skeleton.pose(timeline.bone);
        switch (timeline.property) {
            case BoneProperty::Translate:
                pose.translate = pose.translate + (value - pose.translate) * alpha;
                break;
            case BoneProperty::Rotate:
                pose.rotate += (value.x - pose.rotate) * alpha;
                break;
            case BoneProperty::Scale:
                pose.scale = pose.scale + (value - pose.scale) * alpha;
                break;
        }
        skeleton.MarkPosed(timeline.bone, timeline.property);
    }
}

// Tracks are laid on in ascending order, so a higher track overrides a lower one on the properties
// both animate.
void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.BeginPose();
    for (const std::shared_ptr<TrackEntry>& current : tracks_) {
        if (!current || current->delay_ > 0.0) {
            continue;
        }
        const TrackEntry* from = current->mixingFrom_.get();
        if (from == nullptr || current->mixDuration_ <= 0.0f) {
            ApplyEntry(*current, 1.0f, skeleton);
            continue;
        }
        const float alpha =
            static_cast<float>(std::clamp(current->mixTime_ / current->mixDuration_, 0.0, 1.0));
        // What only the fading entry moves eases back to the setup pose, unless a lower track holds it.
        std::vector<const BoneTimeline*> fading;
        // This list must be made before the fading entry is applied, since ApplyEntry marks its
        // properties as posed and IsPosed could then no longer tell whether a lower track holds
        // them.
        for (const BoneTimeline& timeline : from->animation().timelines) {
            const auto& own = current->animation().timelines;
            const bool moved = std::any_of(own.begin(), own.end(), [&](const BoneTimeline& t) {
                return t.bone == timeline.bone && t.property == timeline.property;
            });
            if (!moved && !skeleton.IsPosed(timeline.bone, timeline.property)) {
                fading.push_back(&timeline);
            }
        }
        // The old entry goes on in full and the new one over it by alpha: 10 and 30 at alpha 0.25
        // give 15. Update advances only the current entry, so the old one stays at the time it had
        // when replaced.
        ApplyEntry(*from, 1.0f, skeleton);
        ApplyEntry(*current, alpha, skeleton);
        const Skeleton::Pose setup;
        for (const BoneTimeline* timeline : fading) {
            Skeleton::Pose& pose = skeleton.pose(timeline->bone);
            switch (timeline->property) {
                case BoneProperty::Translate:
                    pose.translate = pose.translate + (setup.translate - pose.translate) * alpha;
                    break;
                case BoneProperty::Rotate:
                    pose.rotate += (setup.rotate - pose.rotate) * alpha;
                    break;
                case BoneProperty::Scale:
                    pose.scale = pose.scale + (setup.scale - pose.scale) * alpha;
                    break;
            }
        }
    }
    skeleton.EndPose();
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent* event) {
    if (kind == Kind::End) {
        // Set at once, so the entry reads as ended before its End callback has run.
        entry->ended_ = true;
    }
    pending_.push_back(Pending{kind, entry, event});
}

void AnimationState::Drain() {
    if (draining_) {
        return;  // the drain already running takes what is queued now
    }
    draining_ = true;
    // Listeners may queue more while this runs, so the size is read again each round and the item
    // is copied, as growth may move the vector's storage.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending p = pending_[i];
        TrackEntry& entry = *p.entry;
        switch (p.kind) {
            case Kind::Start:
                CallEach<TrackEntry&>(entry.onStart_, entry);
                onStart_.Raise(entry);
                break;
            case Kind::Interrupt:
                CallEach<TrackEntry&>(entry.onInterrupt_, entry);
                onInterrupt_.Raise(entry);
                break;
            case Kind::End:
                CallEach<TrackEntry&>(entry.onEnd_, entry);
                onEnd_.Raise(entry);
                // Cutting the links keeps an ended entry that a caller still holds from keeping
                // other entries alive.
                entry.next_ = nullptr;
                entry.mixingFrom_ = nullptr;
                break;
            case Kind::Complete:
                CallEach<TrackEntry&>(entry.onComplete_, entry);
                onComplete_.Raise(entry);
                break;
            case Kind::Event:
                CallEach<TrackEntry&, const SkeletonEvent&>(entry.onEvent_, entry, *p.event);
                onEvent_.Raise(entry, *p.event);
                break;
        }
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace engine
