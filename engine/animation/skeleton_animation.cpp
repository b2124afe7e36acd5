#include "engine/animation/skeleton_animation.h"

#include <utility>

#include "engine/animation/animation_system.h"

namespace engine {

bool SkeletonAnimation::SetSkeletonData(std::string_view name, std::string* error) {
    AnimationSystem* system = AnimationSystem::Instance();
    std::shared_ptr<const SkeletonData> loaded =
        system != nullptr ? system->LoadSkeleton(name, error) : nullptr;
    if (!loaded) {
        return false;
    }
    SetSkeletonData(std::move(loaded));
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The old bones go back to where they stood, for the new skeleton to take as its setup.
    if (skeleton_) {
        skeleton_->SetToSetupPose();
    }
    if (!data) {
        skeleton_.reset();
        state_.reset();
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_shared<AnimationState>(std::move(data));
    state_->SetOnChange([self = Ref<SkeletonAnimation>(this)] {
        if (SkeletonAnimation* skeleton = self.Get()) {
            skeleton->Wake();
        }
    });
    posedChanges_ = UINT64_MAX;
    resting_ = false;
    Wake();
}

std::string SkeletonAnimation::AnimationName() const {
    const std::shared_ptr<TrackEntry> current = state_ ? state_->GetCurrent(0) : nullptr;
    return current ? current->animationName() : std::string();
}

void SkeletonAnimation::Advance(float seconds) {
    // At rest and untouched since: the same pose again, so nothing to do. The farm's items and
    // clouds rest most of the time, hundreds of them.
    if (resting_ && state_ && state_->changes() == posedChanges_) {
        return;
    }
    if (const std::shared_ptr<AnimationState> state = state_) {
        state->Update(seconds * timeScale_);
    }
    ApplyPose();
}

void SkeletonAnimation::ApplyPose() {
    // A callback of the update may have replaced the data: pose what is there now.
    if (state_ && skeleton_) {
        skeleton_->Bind(gameObject());
        state_->Apply(*skeleton_);
        posedChanges_ = state_->changes();
        resting_ = state_->settled();
        if (!resting_) {
            Wake();
        }
    }
}

void SkeletonAnimation::Awake() {
    Wake();
}

void SkeletonAnimation::OnEnable() {
    Wake();  // the engine drops a skeleton while it is off
}

void SkeletonAnimation::Wake() {
    if (AnimationSystem* system = AnimationSystem::Instance(); system != nullptr && !listed_) {
        system->Add(*this);
    }
}

}  // namespace engine
