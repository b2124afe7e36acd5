#pragma once

#include <memory>
#include <string_view>
#include <vector>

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
//     state.Update(deltaTime);                // SkeletonAnimation does this every frame
//
// Time only moves in Update. Setting, queuing and clearing change the tracks at once; the callbacks
// and events of what happened run at the end of the next Update, in the order it happened, so
// that listeners added to an entry right after setting it hear its Start. See TrackEntry.
class AnimationState {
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
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // --- Events of every entry, after the entry's own callbacks. Arguments live for the raise only.
    [[nodiscard]] EventView<TrackEntry&> OnStart() { return onStart_.View(); }
    [[nodiscard]] EventView<TrackEntry&> OnInterrupt() { return onInterrupt_.View(); }
    [[nodiscard]] EventView<TrackEntry&> OnEnd() { return onEnd_.View(); }
    [[nodiscard]] EventView<TrackEntry&> OnComplete() { return onComplete_.View(); }
    [[nodiscard]] EventView<TrackEntry&, const SkeletonEvent&> OnEvent() { return onEvent_.View(); }

  private:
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

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    float timeScale_ = 1.0f;
    Event<TrackEntry&> onStart_{"AnimationState.Start"};
    Event<TrackEntry&> onInterrupt_{"AnimationState.Interrupt"};
    Event<TrackEntry&> onEnd_{"AnimationState.End"};
    Event<TrackEntry&> onComplete_{"AnimationState.Complete"};
    Event<TrackEntry&, const SkeletonEvent&> onEvent_{"AnimationState.Event"};
};

}  // namespace engine
