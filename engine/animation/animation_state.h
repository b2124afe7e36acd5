#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/track_entry.h"
#include "engine/events/event.h"

namespace engine {

// What a skeleton is playing, track by track: each track plays one animation at a time, with more
// queued behind it. A plain object owned by its SkeletonAnimation (or a test), with no clock of its
// own: the owner gives it each frame's time.
//
//     auto entry = state.SetAnimation(0, "ShowUp", false);
//     state.AddAnimation(0, "Idle", true);   // starts when ShowUp completes
//     entry->OnComplete([](TrackEntry& e) { ... });
//     state.Update(deltaTime);                // SkeletonAnimation does this every frame,
//     state.Apply(skeleton);                  // and then poses the bones
//
// Time only moves in Update. Setting, queuing and clearing change the tracks at once; the callbacks
// and events of what happened run at the end of the next Update, in the order it happened, so
// that listeners added to an entry right after setting it hear its Start. See TrackEntry.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }

    // --- Tracks (a negative track, or an animation the skeleton lacks, gives null and changes nothing)
    // Replaces what plays on the track now, dropping what was queued there.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // Queues behind the last entry of the track: it starts when that one completes (its current
    // loop, when it loops), less the fade time, plus `delay` s. On an empty track it starts now
    // and waits `delay` s before playing.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop,
                                             float delay = 0.0f);
    // Ends what plays on the track and drops what was queued.
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track, or null.
    [[nodiscard]] std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    [[nodiscard]] int trackCount() const { return static_cast<int>(tracks_.size()); }

    // --- Time
    void Update(float delta);

    // --- Pose
    // Poses the skeleton's bones from what the tracks play now, track by track (a later track's
    // timelines win over an earlier one's), and writes the pose. An entry fading in over another
    // blends from the other's pose to its own over its mix time; an entry that has played through
    // without looping holds its last frame; one still waiting out its delay poses nothing.
    void Apply(Skeleton& skeleton) const;
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // --- Rest
    // Nothing is left to play: every track is empty or holds an entry that has played through
    // without looping (and was not moved back since), with nothing queued after it, no fade
    // running and no callback waiting. An Update then moves nothing but the finished entries'
    // track times, and Apply poses what it posed last.
    [[nodiscard]] bool settled() const;
    // Grows with every entry set, queued or cleared, and, when the state is held by a shared
    // pointer (as SkeletonAnimation holds it), with every change of an entry's time, loop or speed.
    [[nodiscard]] std::uint64_t changes() const { return changes_; }
    // Called at every such change: the skeleton's component wakes from rest with it.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // --- Events of every entry, after the entry's own callbacks. Arguments live for the raise only.
    [[nodiscard]] EventView<TrackEntry&> OnStart() { return onStart_.View(); }
    [[nodiscard]] EventView<TrackEntry&> OnInterrupt() { return onInterrupt_.View(); }
    [[nodiscard]] EventView<TrackEntry&> OnEnd() { return onEnd_.View(); }
    [[nodiscard]] EventView<TrackEntry&> OnComplete() { return onComplete_.View(); }
    [[nodiscard]] EventView<TrackEntry&, const SkeletonEvent&> OnEvent() { return onEvent_.View(); }

  private:
    friend class TrackEntry;
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEvent* event = nullptr;
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view animation, bool loop,
                                         const TrackEntry* replacing);
    void SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry);
    void Advance(const std::shared_ptr<TrackEntry>& entry, double seconds);
    void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent* event = nullptr);
    void Drain();
    void Changed();
    // Poses the entry's timelines at its animation time; `alpha` below 1 blends from what is posed.
    static void ApplyEntry(const TrackEntry& entry, float alpha, Skeleton& skeleton);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    float timeScale_ = 1.0f;
    std::uint64_t changes_ = 0;
    std::function<void()> onChange_;
    Event<TrackEntry&> onStart_{"AnimationState.Start"};
    Event<TrackEntry&> onInterrupt_{"AnimationState.Interrupt"};
    Event<TrackEntry&> onEnd_{"AnimationState.End"};
    Event<TrackEntry&> onComplete_{"AnimationState.Complete"};
    Event<TrackEntry&, const SkeletonEvent&> onEvent_{"AnimationState.Event"};
};

}  // namespace engine
