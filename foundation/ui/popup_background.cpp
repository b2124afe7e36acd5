/*
 * Keeps a stack of the popups announced as shown, listening to their shared event only while
 * enabled, and puts one canvas under the stack's last entry or turns it off when the stack is
 * empty.
 */
#include "foundation/ui/popup_background.h"

#include <algorithm>

namespace PopUpManager {

void PopUpBackground::Awake() {
    if (engine::Canvas* canvas = backgroundCanvas.Get()) {
        canvas->SetEnabled(false);
    }
}

void PopUpBackground::OnEnable() {
    visibleChanged_ = PopUpView::OnVisibleChanged().Subscribe(
        [this](PopUpView& view, bool visible) { OnVisibleChanged(view, visible); });
}

void PopUpBackground::OnDisable() {
    visibleChanged_.Reset();
}

void PopUpBackground::OnVisibleChanged(PopUpView& view, bool visible) {
    const engine::Ref<PopUpView> changed(&view);
    // Removing the popup before adding it again keeps one entry for each and lifts a repeated show
    // to the top. Destroyed entries go too, so the last one can be dereferenced below.
    std::erase_if(shown_, [&](const engine::Ref<PopUpView>& entry) {
        return entry == changed || !entry || !entry->IsActive();
    });
    if (visible) {
        shown_.push_back(changed);
    }
    engine::Canvas* canvas = backgroundCanvas.Get();
    if (canvas == nullptr) {
        return;
    }
    // Closing one of several popups leaves the background under the one still on top.
    if (shown_.empty()) {
        canvas->SetEnabled(false);
        return;
    }
    const PopUpView& top = *shown_.back();
    canvas->SetSortingLayerName(top.SortingLayer());
    canvas->SetSortingOrder(top.SortingOrder() - 1);
    canvas->SetEnabled(true);
}

}  // namespace PopUpManager
