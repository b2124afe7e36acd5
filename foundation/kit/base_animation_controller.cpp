/*
 * Plays a skeleton's animations by name through a per-object table. Awake finds the skeleton and
 * switches it off, OnEnable lets the renderer's visibility switch it on and off, and Start
 * subscribes to the animation state before playing the default. From then on SetAnimation starts a
 * row and its repeats, and each completion is traced back through the table to a rule that may
 * start a follow-up on the same track.
 */
#include "foundation/kit/base_animation_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "foundation/kit/animation_tables.h"
#include "foundation/kit/spine_helpers.h"

namespace Animations {

// One event per world serves all controllers, so a listener hears every skeleton's events and must
// tell them apart by the arguments.
engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&>& BaseAnimationController::onEventInvoke() {
    static engine::PerWorld<engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&>> event(
        "OnEventInvoke");
    return *event;
}

void BaseAnimationController::Awake() {
    _skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    // The skeleton stays off until the renderer is seen. An object without a renderer gets no
    // visibility subscriptions, so nothing here switches it back on.
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) {
        skeleton->SetEnabled(false);
    }
}

void BaseAnimationController::OnEnable() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr) {
        return;
    }
    auto show = [this](bool seen) {
        if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) {
            skeleton->SetEnabled(seen);
        }
    };
    seen_ = renderer->OnBecameVisible().Subscribe([show] { show(true); });
    unseen_ = renderer->OnBecameInvisible().Subscribe([show] { show(false); });
    // A renderer that is already visible may send no further notice, so its present state is
    // applied by hand.
    if (renderer->isVisible()) {
        show(true);
    }
}

// Only the visibility subscriptions end here; those taken in Start stay in place.
void BaseAnimationController::OnDisable() {
    seen_.Reset();
    unseen_.Reset();
}

void BaseAnimationController::Start() {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // Subscribing comes before the default animation so that its events and completion are not
    // missed.
    if (skeleton != nullptr && skeleton->state() != nullptr) {
        completed_ = skeleton->state()->OnComplete().Subscribe(
            [this](engine::TrackEntry& entry) { OnCompleteAnimation(entry); });
        events_ = skeleton->state()->OnEvent().Subscribe(
            [this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { HandleEvent(entry, e); });
    }
    SetDefaultAnimation();
}

void BaseAnimationController::SetDefaultAnimation() {
    const engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // An animation already set on the skeleton is kept; otherwise the first row of the table is
    // the default.
    if (skeleton != nullptr && skeleton->AnimationName().empty() && !animations.empty()) {
        SetAnimation(0, animations.front().name, false);
    }
}

void BaseAnimationController::LogMissing(AnimationNames name) const {
    const engine::GameObject* parent =
        transform().parent() != nullptr ? &transform().parent()->gameObject() : nullptr;
    // Without a parent the object names itself.
    const std::string& where = parent != nullptr ? parent->name() : gameObject().name();
    engine::Log::Warning("Animation  '" + ToString(name) + "' - 404 Not Found -> " + where);
}

void BaseAnimationController::SetAnimation(int trackIndex, AnimationNames nameAnimation, bool randomFrame) {
    const AnimationsList* row = GetAnimation(nameAnimation);
    if (row == nullptr) {
        LogMissing(nameAnimation);
        return;
    }
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton == nullptr || skeleton->state() == nullptr) {
        return;
    }
    const bool loop = row->loop == -1;
    // A count of 3 plays once here and queues two more below. Values of -1, 0 and 1 queue nothing,
    // since the loop starts at 1.
    const int rounds = row->loop;
    const std::shared_ptr<engine::TrackEntry> entry =
        randomFrame ? GameHelpers::SpineHelpers::SetAnimationAtRandomFrame(*skeleton->state(), trackIndex,
                                                                           row->animation, loop)
                    : skeleton->state()->SetAnimation(trackIndex, row->animation, loop);
    // The row exists but the skeleton lacks its animation, so the repeats are not queued either.
    if (entry == nullptr) {
        engine::Log::Warning("The skeleton of " + gameObject().name() + " has no animation '" +
                             row->animation + "'");
        return;
    }
    // The further rounds follow on the same track.
    for (int i = 1; i < rounds; ++i) {
        AddAnimation(trackIndex, nameAnimation);
    }
}

// Queues a single play, or an endless one for -1. It does not expand a row's count, which is why
// SetAnimation calls it once per further round.
void BaseAnimationController::AddAnimation(int trackIndex, AnimationNames animationName) {
    const AnimationsList* row = GetAnimation(animationName);
    if (row == nullptr) {
        LogMissing(animationName);
        return;
    }
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton != nullptr && skeleton->state() != nullptr) {
        (void)skeleton->state()->AddAnimation(trackIndex, row->animation, row->loop == -1, 0.0f);
    }
}

void BaseAnimationController::SetSkin(const std::string& name) {
    engine::SkeletonAnimation* skeletonAnimation = _skeletonAnimation.Get();
    engine::Skeleton* skeleton = skeletonAnimation != nullptr ? skeletonAnimation->skeleton() : nullptr;
    if (skeleton == nullptr) {
        return;
    }
    if (!skeleton->SetSkin(name)) {
        engine::Log::Warning("The skeleton of " + gameObject().name() + " has no skin '" + name + "'");
        return;
    }
    // Slots can keep the attachments of the previous skin, so they are reset to take those of the
    // new one.
    skeleton->SetSlotsToSetupPose();
}

const AnimationsList* BaseAnimationController::GetAnimation(AnimationNames value) const {
    return FindRow(animations, value);
}

const AnimationsList* BaseAnimationController::GetAnimation(std::string_view value) const {
    return FindRow(animations, value);
}

// Maps the skeleton's animation to its row, then the row's name to a rule. Null means that either
// step found nothing.
const CompleteAnimationsList* BaseAnimationController::GetNextAnimation(std::string_view value) const {
    const AnimationsList* row = GetAnimation(value);
    return row != nullptr ? FindRule(completeAnimationsListAnimations, row->name) : nullptr;
}

void BaseAnimationController::OnCompleteAnimation(engine::TrackEntry& trackEntry) {
    const CompleteAnimationsList* rule = GetNextAnimation(trackEntry.animationName());
    if (rule == nullptr || rule->next == AnimationNames::None) {
        return;
    }
    const engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // The follow-up starts only if the finished entry is still current on its track. If another
    // animation has replaced it meanwhile, starting the follow-up would cut that one off.
    if (skeleton == nullptr || skeleton->state() == nullptr ||
        skeleton->state()->GetCurrent(trackEntry.trackIndex()).get() != &trackEntry) {
        return;
    }
    const AnimationNames next = rule->next;
    SetAnimation(trackEntry.trackIndex(), next, false);
}

void BaseAnimationController::HandleEvent(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& e) {
    onEventInvoke().Raise(trackEntry, e);
}

}  // namespace Animations
