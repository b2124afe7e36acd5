/*
 * Starts a skeleton animation by the text of its enum member.
 */
#include "foundation/scenes/loading_view_animation.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

void PlayLoadingViewAnimation(engine::SkeletonAnimation& view, Animations::AnimationNames name, bool loop) {
    const std::string animation = Animations::ToString(name);
    // The null test comes first, so a skeleton without a state never reaches SetAnimation and ends
    // in the same warning.
    if (view.state() == nullptr || view.state()->SetAnimation(0, animation, loop) == nullptr) {
        engine::Log::Warning("The skeleton of " + view.gameObject().name() + " has no animation '" +
                             animation + "'");
    }
}
