#include "farm_map/regions/clouds_view.h"

#include "foundation/kit/y_extensions.h"

namespace MetaWorld {

void CloudsView::Start() {
    WearRandomSkin();
}

void CloudsView::WearRandomSkin() {
    skin_ = Zeth::YExtensions::RandomOne(CloudSkins);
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
        if (engine::Renderer* renderer = meshRenderer_.Get()) {
            renderer->SetEnabled(true);
        }
        if (Animations::AnimationController* controller = animationController_.Get()) {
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
    if (Animations::AnimationController* controller = animationController_.Get()) {
        controller->SetAnimation(0, Animations::AnimationNames::Destroy);
        return;
    }
    if (engine::Renderer* renderer = meshRenderer_.Get()) {
        renderer->SetEnabled(false);
    }
}

void CloudsView::HideAsDisable() {
    hidden_ = true;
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
