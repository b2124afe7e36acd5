#pragma once

#include "engine/animation/skeleton_animation.h"
#include "foundation/kit/animation_names.h"

// Plays the skeleton's animation named after the member on track 0 (what the loading views do);
// a skeleton without data or without that animation is logged and plays nothing.
void PlayLoadingViewAnimation(engine::SkeletonAnimation& view, Animations::AnimationNames name, bool loop);
