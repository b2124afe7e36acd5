/*
 * Starts skeletal animations at a chosen point and looks up animation lengths and event times in
 * the skeleton data. The two track methods set the animation first and then move the entry they
 * get back, while the lookups only read the data. A lookup that finds nothing logs the skeleton
 * and the missing name and returns 0, so the result alone doesn't tell a miss from a real 0.
 */
#include "foundation/kit/spine_helpers.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace GameHelpers {
namespace {

// The data's own name, or the skin it wears when the data has none.
std::string SkeletonName(const engine::Skeleton& skeleton) {
    return skeleton.data().name().empty() ? skeleton.skinName() : skeleton.data().name();
}

// The message with {0} and {1} filled in.
std::string Fill(std::string message, std::string_view first, std::string_view second) {
    // Replaces the first {0} alone; a message without that mark goes on unchanged.
    if (const auto at = message.find("{0}"); at != std::string::npos) {
        message.replace(at, 3, first);
    }
    if (const auto at = message.find("{1}"); at != std::string::npos) {
        message.replace(at, 3, second);
    }
    return message;
}

}  // namespace

std::shared_ptr<engine::TrackEntry> SpineHelpers::SetAnimationAtRandomFrame(engine::AnimationState& state,
                                                                            int trackIndex,
                                                                            std::string_view animationName,
                                                                            bool loop) {
    std::shared_ptr<engine::TrackEntry> entry = state.SetAnimation(trackIndex, animationName, loop);
    // The length is read from the entry, so the animation has to be set before the random time can
    // be drawn.
    if (entry != nullptr) {
        entry->SetTrackTime(engine::Random::Range(0.0f, entry->animation().duration));
    }
    return entry;
}

std::shared_ptr<engine::TrackEntry> SpineHelpers::SetAnimationWithDuration(engine::AnimationState& state,
                                                                           int trackIndex,
                                                                           std::string_view animationName,
                                                                           bool loop, float duration) {
    std::shared_ptr<engine::TrackEntry> entry = state.SetAnimation(trackIndex, animationName, loop);
    if (entry != nullptr) {
        // The share is multiplied by the length: 0.25 of a 2 s animation gives 0.5 s. It isn't
        // clamped here, so 1.5 asks for 3 s.
        entry->SetTrackTime(entry->animation().duration * duration);
    }
    return entry;
}

float SpineHelpers::GetAnimationDuration(const engine::Skeleton& skeleton, std::string_view animationName) {
    if (const engine::SkeletonAnimationData* animation = skeleton.data().FindAnimation(animationName)) {
        return animation->duration;
    }
    engine::Log::Error(Fill("The skeleton {0} does not have the required animation: {1}",
                            SkeletonName(skeleton), animationName));
    return 0.0f;
}

float SpineHelpers::GetAnimationEventTime(const engine::Skeleton& skeleton, std::string_view eventName) {
    for (const engine::SkeletonAnimationData& animation : skeleton.data().animations()) {
        for (const engine::SkeletonEvent& event : animation.events) {
            if (event.name == eventName) {
                // Leaves both loops at the first match, so when two animations hold an event of
                // this name, the one listed first decides, even if the other's event comes
                // earlier.
                return event.time;
            }
        }
    }
    engine::Log::Error(
        Fill("The skeleton {0} does not have the required event: {1}", SkeletonName(skeleton), eventName));
    return 0.0f;
}

}  // namespace GameHelpers
