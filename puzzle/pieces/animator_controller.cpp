/*
 * Turns a requested animation name into a track entry on the skeleton and follows it to its end.
 * SetAnimation looks up the row, plays it and queues its rounds; completions go to
 * OnCompleteAnimation, which filters out rounds that are not the last, and OnAnimationEnd starts
 * the rule's next row through SetAnimation again. Failures take the same road through EndMissing,
 * so a chain goes on even without a skeleton. Awake has to come first: before it, SetAnimation
 * finds no skeleton and ends the request at once.
 */
#include "puzzle/pieces/animator_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "foundation/kit/animation_tables.h"
#include "foundation/kit/spine_helpers.h"

namespace InGame {

using Animations::AnimationNames;
using Animations::AnimationsList;
using Animations::CompleteAnimationsList;

engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&>& AnimatorController::onEventInvoke() {
    // Static, so adapters share it: a listener receives the entry and the skeletal event, but not
    // the adapter that raised them.
    static engine::PerWorld<engine::Event<engine::TrackEntry&, const engine::SkeletonEvent&>> event(
        "OnEventInvoke");
    return *event;
}

void AnimatorController::Awake() {
    skeleton_ = GetComponent<engine::SkeletonAnimation>();
    picture_ = GetComponent<engine::SpriteRenderer>();
}

void AnimatorController::Start() {
    engine::SkeletonAnimation* skeleton = skeleton_.Get();
    // Without a state there is nothing to subscribe to; SetAnimation then reports ends itself
    // through EndMissing.
    if (skeleton == nullptr || skeleton->state() == nullptr) {
        return;
    }
    completed_ = skeleton->state()->OnComplete().Subscribe(
        [this](engine::TrackEntry& entry) { OnCompleteAnimation(entry); });
    events_ = skeleton->state()->OnEvent().Subscribe(
        [this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { HandleEvent(entry, e); });
}

std::string AnimatorController::ParentName() const {
    const engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().name() : gameObject().name();
}

void AnimatorController::EndMissing(AnimationNames name, int track, const std::string& why) {
    engine::Log::Warning(why + "; it ends at once");
    // Runs inside the caller's SetAnimation, so an override of OnAnimationEnd must expect the end
    // before that call has returned.
    OnAnimationEnd(name, track);
}

bool AnimatorController::SetAnimation(int track, AnimationNames name, bool randomFrame) {
    const AnimationsList* row = GetAnimation(name);
    if (row == nullptr) {
        engine::Log::Error("Animation with name: " + Animations::ToString(name) + " is not found for " +
                           ParentName());
        EndMissing(name, track, "Animation " + Animations::ToString(name) + " of " + ParentName());
        return false;
    }
    // Set before the skeleton check, so a piece with only a picture still hides for IdleHide and
    // shows again for other names.
    if (engine::SpriteRenderer* picture = picture_.Get()) {
        picture->SetEnabled(name != AnimationNames::IdleHide);
    }
    engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (skeleton == nullptr || skeleton->state() == nullptr) {
        EndMissing(name, track, ParentName() + " has no skeleton to play " + row->animation);
        return false;
    }
    // A loop of -1 repeats for good and never enters the queueing loop below; 0 and 1 both play
    // once.
    const bool loop = row->loop == -1;
    const int rounds = row->loop;
    // A looping animation that plays already goes on: restarting it would only jump its picture.
    if (loop && !randomFrame) {
        const auto current = skeleton->state()->GetCurrent(track);
        if (current != nullptr && current->loop() && current->animationName() == row->animation) {
            return true;
        }
    }
    const std::string animation = row->animation;  // the row may go if a callback changes the table
    const auto entry = randomFrame ? GameHelpers::SpineHelpers::SetAnimationAtRandomFrame(
                                         *skeleton->state(), track, animation, loop)
                                   : skeleton->state()->SetAnimation(track, animation, loop);
    if (entry == nullptr) {
        EndMissing(name, track, "The skeleton of " + ParentName() + " has no animation '" + animation + "'");
        // False does not mean an idle track: the rule's next animation may already play by now.
        return false;
    }
    // The call above was the first round, so a loop of 3 queues two more. AddAnimation looks the
    // row up again by name, so it does not depend on the earlier pointer if the table has changed.
    for (int i = 1; i < rounds; ++i) {
        AddAnimation(track, name);
    }
    return true;
}

void AnimatorController::AddAnimation(int track, AnimationNames name) {
    const AnimationsList* row = GetAnimation(name);
    engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (row == nullptr || skeleton == nullptr || skeleton->state() == nullptr) {
        return;
    }
    (void)skeleton->state()->AddAnimation(track, row->animation, row->loop == -1, 0.0f);
}

AnimationNames AnimatorController::CurrentAnimation(int track) const {
    const engine::SkeletonAnimation* skeleton = skeleton_.Get();
    if (skeleton == nullptr || skeleton->state() == nullptr) {
        return AnimationNames::None;
    }
    const auto entry = skeleton->state()->GetCurrent(track);
    // The entry gives the skeleton's name for the animation, so the table is searched backwards by
    // it.
    const AnimationsList* row = entry != nullptr ? GetAnimation(entry->animationName()) : nullptr;
    return row != nullptr ? row->name : AnimationNames::None;
}

void AnimatorController::SetSkin(TCars type, Directions direction) {
    const TCars looks = type == TCars::Four ? TCars::Truck : type;
    SetSkin(ToString(looks) + ToString(direction));
}

void AnimatorController::SetSkin(const std::string& name) {
    // Stored before any check, so skin() returns the requested name even when the skeleton lacks
    // it.
    skin_ = name;
    if (engine::SpriteRenderer* picture = picture_.Get()) {
        engine::Sprite sprite = picture->sprite();
        sprite.name = name;
        picture->SetSprite(std::move(sprite));
    }
    engine::SkeletonAnimation* animation = skeleton_.Get();
    engine::Skeleton* skeleton = animation != nullptr ? animation->skeleton() : nullptr;
    if (skeleton == nullptr) {
        return;
    }
    if (!skeleton->SetSkin(name)) {
        engine::Log::Warning("The skeleton of " + ParentName() + " has no skin '" + name + "'");
        return;
    }
    // Reached only with an accepted skin; an unknown one leaves the slots as they are.
    skeleton->SetSlotsToSetupPose();
}

const AnimationsList* AnimatorController::GetAnimation(AnimationNames value) const {
    return Animations::FindRow(animations, value);
}

const AnimationsList* AnimatorController::GetAnimation(std::string_view value) const {
    return Animations::FindRow(animations, value);
}

const CompleteAnimationsList* AnimatorController::GetNextAnimation(std::string_view value) const {
    const AnimationsList* row = GetAnimation(value);
    return row != nullptr ? Animations::FindRule(completeAnimationsListAnimations, row->name) : nullptr;
}

void AnimatorController::OnCompleteAnimation(engine::TrackEntry& entry) {
    const engine::SkeletonAnimation* skeleton = skeleton_.Get();
    // A later round, or an animation queued after this one, has taken the track: not the end yet.
    if (skeleton == nullptr || skeleton->state() == nullptr ||
        skeleton->state()->GetCurrent(entry.trackIndex()).get() != &entry) {
        return;
    }
    const AnimationsList* row = GetAnimation(entry.animationName());
    if (row == nullptr) {
        engine::Log::Info("Animation with name: " + entry.animationName() + " is not found (" + ParentName() +
                          ")");
        return;
    }
    // A looping row's rounds follow a rule when it has one; without one they are no news.
    if (entry.loop() && GetNextAnimation(entry.animationName()) == nullptr) {
        return;
    }
    // A row that does not loop arrives here after its last round even without a rule, so
    // subclasses can react. A looping row with a rule arrives as soon as one round is done, and
    // the rule's next row can then replace it.
    OnAnimationEnd(row->name, entry.trackIndex());
}

void AnimatorController::OnAnimationEnd(AnimationNames name, int track) {
    const AnimationsList* row = GetAnimation(name);
    // The row is null when the end comes from a name missing in the table; the name's own text
    // then serves the log, and a rule can still be found by name.
    const std::string skeletonName = row != nullptr ? row->animation : Animations::ToString(name);
    const CompleteAnimationsList* rule = Animations::FindRule(completeAnimationsListAnimations, name);
    if (rule == nullptr) {
        engine::Log::Info("Animation with name: " + skeletonName + " is not found (" + ParentName() + ")");
        return;
    }
    // A rule with None ends the chain and leaves the track as it is.
    if (rule->next == AnimationNames::None) {
        engine::Log::Info("Next Animation with name: None is not found for current animation with name: " +
                          skeletonName);
        return;
    }
    (void)SetAnimation(track, rule->next, false);
}

void AnimatorController::HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    onEventInvoke().Raise(entry, e);
}

}  // namespace InGame
