#include "farm_map/regions/clouds_view.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "foundation/kit/y_extensions.h"

namespace MetaWorld {

void CloudsView::Start() {
    WearRandomSkin();
}

const char* CloudsView::DrawSkin() {
    return Zeth::YExtensions::RandomOne(CloudSkins);
}

void CloudsView::WearRandomSkin() {
    skin_ = DrawSkin();
    if (Animations::AnimationController* controller = animationController_.Get()) {
        controller->SetSkin(skin_);
    }
}

void CloudsView::SetVisible(bool active) {
    if (!active) {
        return;
    }
    WearRandomSkin();
    // A cover that had gone comes back whole.
    if (hidden_) {
        hidden_ = false;
        puffed_.Reset();
        if (engine::Renderer* renderer = meshRenderer_.Get()) {
            renderer->SetEnabled(true);
        }
        if (Animations::AnimationController* controller = animationController_.Get()) {
            // Whole at once: the puff's last frame (no size) would keep it unseen, so never animated.
            auto* skeleton = controller->GetComponent<engine::SkeletonAnimation>();
            if (skeleton != nullptr && skeleton->state() != nullptr) {
                skeleton->state()->ClearTrack(0);
                skeleton->ApplyPose();
            }
            controller->SetAnimation(0, Animations::AnimationNames::Idle);
        }
    }
}

void CloudsView::HideAsUnlock() {
    // Once gone, a later payment of the lock must not bring the cover back to vanish again.
    if (hidden_) {
        return;
    }
    hidden_ = true;
    Animations::AnimationController* controller = animationController_.Get();
    const Animations::AnimationsList* row =
        controller != nullptr ? controller->GetAnimation(Animations::AnimationNames::Destroy) : nullptr;
    auto* skeleton = controller != nullptr ? controller->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (row == nullptr || skeleton == nullptr || skeleton->state() == nullptr) {
        if (controller != nullptr) {
            controller->SetAnimation(0, Animations::AnimationNames::Destroy);  // logs what it lacks
        }
        SwitchOff();
        return;
    }
    // Gone once the puff has played; shown again before that, it stays.
    puffed_ =
        skeleton->state()->OnComplete().Subscribe([this, name = row->animation](engine::TrackEntry& entry) {
            if (hidden_ && entry.animation().name == name) {
                SwitchOff();
            }
        });
    controller->SetAnimation(0, Animations::AnimationNames::Destroy);
}

void CloudsView::HideAsDisable() {
    hidden_ = true;
    puffed_.Reset();
    SwitchOff();
}

void CloudsView::SwitchOff() {
    if (engine::Renderer* renderer = meshRenderer_.Get()) {
        renderer->SetEnabled(false);
    }
}

void CloudsView::SetSortingOrder(int value) {
    if (engine::Renderer* renderer = meshRenderer_.Get()) {
        renderer->SetSortingOrder(value);
    }
}

}  // namespace MetaWorld
