#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/audio/stream_group.h"

namespace Audio {

// The running clip sequences and music cross-fades of each group.
class TweensManagement {
  public:
    // The group's live sequences, or those that Pause paused. Valid until a sequence is added,
    // killed or paused.
    [[nodiscard]] static std::vector<engine::Sequence>& GetTweenContainer(StreamGroup group,
                                                                          bool paused = false);
    // Completes at once and kills every sequence (of every group, or of one) and empties the list.
    static void ReleaseTweens();
    static void ReleaseTweens(StreamGroup group);
    // Pause: the sequences playing now join the paused list and the list is paused. Resume: the
    // list plays on and is emptied.
    static void PauseTweens(bool pause);
    static void PauseTweens(bool pause, StreamGroup group);
    [[nodiscard]] static std::vector<engine::Sequence> GetPlayingTweens(StreamGroup group);
};

}  // namespace Audio
