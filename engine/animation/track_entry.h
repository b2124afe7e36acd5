#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton_data.h"

namespace engine {

class AnimationState;

// One animation set or queued on a track of an AnimationState. Keep the shared pointer as long as
// you like: once the entry has ended it stays readable and its setters do no harm.
//
// Callbacks (each call adds one; they run before the state's own events of the same kind):
//   Start      the entry becomes the track's current one
//   Interrupt  another entry replaces it (set over it, or queued after it and starting)
//   End        it leaves the track for good (replaced and its fade done, or the track cleared)
//   Complete   it reaches the end of its animation: at every loop, or once when it does not loop
//   Event      its playback reaches one of the animation's events
// They run at the end of the state's next update, once it has moved the tracks, in the order they
// happened; a callback may set or queue animations, whose callbacks then run in the same pass.
class TrackEntry {
  public:
    using Listener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    [[nodiscard]] const SkeletonAnimationData& animation() const { return *animation_; }
    [[nodiscard]] const std::string& animationName() const { return animation_->name; }
    [[nodiscard]] int trackIndex() const { return track_; }
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop);

    // Seconds played on the track (every loop counted; scaled by the time scales).
    [[nodiscard]] float trackTime() const { return static_cast<float>(trackTime_); }
    // Jumps there: what lies between is not fired; what lies exactly there fires on the next update.
    void SetTrackTime(float seconds);
    // Where that falls in the animation: within its duration.
    [[nodiscard]] float animationTime() const;
    // A queued entry starts once the entry before it has played this long (s of its track time).
    [[nodiscard]] float delay() const { return static_cast<float>(delay_); }
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    // Seconds over which it fades in over the entry it replaces.
    [[nodiscard]] float mixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds > 0.0f ? seconds : 0.0f; }
    [[nodiscard]] bool IsComplete() const { return complete_; }
    [[nodiscard]] bool ended() const { return ended_; }

    TrackEntry& OnStart(Listener listener);
    TrackEntry& OnInterrupt(Listener listener);
    TrackEntry& OnEnd(Listener listener);
    TrackEntry& OnComplete(Listener listener);
    TrackEntry& OnEvent(EventListener listener);

    // Only the state makes entries; the key lets it make one with its count in the same block.
    class MadeByState {
        friend class AnimationState;
        MadeByState() = default;
    };
    TrackEntry(MadeByState /*key*/, std::shared_ptr<const SkeletonData> data,
               const SkeletonAnimationData& animation, int track, bool loop)
        : data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}

  private:
    friend class AnimationState;
    // Tells the state that a setter may have woken what had come to rest.
    void Touch() const;

    std::shared_ptr<const SkeletonData> data_;  // keeps the animation readable
    std::weak_ptr<AnimationState> state_;       // when the state is shared
    const SkeletonAnimationData* animation_;
    int track_;
    bool loop_;
    double trackTime_ = 0.0;
    double delay_ = 0.0;
    float timeScale_ = 1.0f;
    float mixDuration_ = 0.0f;
    double mixTime_ = 0.0;  // s the fade from mixingFrom_ has run
    bool fresh_ = true;     // not advanced since it began or jumped: its current time is due
    bool complete_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;        // queued after it
    std::shared_ptr<TrackEntry> mixingFrom_;  // the entry it fades in over
    std::vector<Listener> onStart_, onInterrupt_, onEnd_, onComplete_;
    std::vector<EventListener> onEvent_;
};

}  // namespace engine
