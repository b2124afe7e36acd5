#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/track_entry.h"

namespace GameHelpers {

// Helpers on the skeletal runtime. The track forms return null when the skeleton has no such
// animation (nothing changes then).
class SpineHelpers {
  public:
    // Sets the animation on the track and moves it to a random point of its length.
    static std::shared_ptr<engine::TrackEntry> SetAnimationAtRandomFrame(engine::AnimationState& state,
                                                                         int trackIndex,
                                                                         std::string_view animationName,
                                                                         bool loop);
    // Sets the animation on the track and moves it to `duration` (a share) of its length.
    static std::shared_ptr<engine::TrackEntry> SetAnimationWithDuration(engine::AnimationState& state,
                                                                        int trackIndex,
                                                                        std::string_view animationName,
                                                                        bool loop, float duration);
    // Seconds of the first animation of that name; 0, with an error logged, when there is none.
    [[nodiscard]] static float GetAnimationDuration(const engine::Skeleton& skeleton,
                                                    std::string_view animationName);
    // The time of the first event of that name, animation by animation; 0, with an error logged,
    // when there is none.
    [[nodiscard]] static float GetAnimationEventTime(const engine::Skeleton& skeleton,
                                                     std::string_view eventName);
};

}  // namespace GameHelpers
