/*
 * Gives concrete popups their shared parts. Awake finds the close button that OnEnable ties to the
 * derived class's Close, ShowCanvas brings up a canvas, and Announce passes each change of state
 * to PopUpUtils and the shared event.
 */
#include "foundation/ui/popup_view.h"

#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "foundation/ui/popup_utils.h"

namespace PopUpManager {

engine::Event<PopUpView&, bool>& PopUpView::onVisibleChanged() {
    static engine::PerWorld<engine::Event<PopUpView&, bool>> event("OnVisibleChanged");
    return *event;
}

void PopUpView::Awake() {
    if (!popUpCloseButton) {
        for (engine::Button* button : GetComponentsInChildren<engine::Button>(true)) {
            // A part of the name is enough, so "PopUpCloseButton" matches too; the first match
            // wins.
            if (button->gameObject().name().find("PopUpClose") != std::string::npos) {
                popUpCloseButton = button;
                break;
            }
        }
    }
    if (!popUpCloseButton) {
        // A data error of the scene: the popup still shows and closes from code.
        engine::Log::Error("The popup \"" + gameObject().name() + "\" has no close button");
    }
    PrepareOnAwake();
}

void PopUpView::OnEnable() {
    if (engine::Button* button = popUpCloseButton.Get()) {
        closeClick_ = button->onClick().Subscribe([this] { Close(); });
    }
}

void PopUpView::OnDisable() {
    closeClick_.Reset();
}

void PopUpView::ShowCanvas(engine::Canvas* canvas) const {
    if (canvas != nullptr) {
        canvas->SetSortingLayerName(sortingLayer);
        canvas->SetSortingOrder(sortingOrder);
        canvas->SetEnabled(true);
    }
}

// The order matters: listeners such as the popup background read IsActive, so the flag changes
// first, and Track runs before the raise so that PopUpUtils already answers for this popup inside
// a handler.
void PopUpView::Announce(bool visible) {
    isActive_ = visible;
    if (!ignoreBackgroundManager) {
        PopUpUtils::Track(*this);
        onVisibleChanged().Raise(*this, visible);
    }
    if (!visible) {
        onClose_.Raise();
    }
}

}  // namespace PopUpManager
