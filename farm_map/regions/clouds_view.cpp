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
    if (active) {
        WearRandomSkin();
    }
}

void CloudsView::HideAsUnlock() {
    if (Animations::AnimationController* controller = animationController_.Get()) {
        controller->SetAnimation(0, Animations::AnimationNames::Destroy);
        return;
    }
    HideAsDisable();
}

void CloudsView::HideAsDisable() {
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
