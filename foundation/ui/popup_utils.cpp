/*
 * Holds one reference per world, which each announcement replaces, and closes that popup only
 * after checking that it still exists and is active; a null reference counts as no popup.
 */
#include "foundation/ui/popup_utils.h"

#include "engine/core/per_world.h"
#include "foundation/ui/popup_view.h"

namespace PopUpManager {
namespace {

engine::PerWorld<engine::Ref<PopUpView>> popUpView_;

}  // namespace

void PopUpUtils::Track(PopUpView& view) {
    *popUpView_ = &view;
}

bool PopUpUtils::HasActivePopUp() {
    const PopUpView* view = popUpView_->Get();
    return view != nullptr && view->IsActive();
}

bool PopUpUtils::CloseActivePopUp() {
    if (!HasActivePopUp()) {
        return false;
    }
    (*popUpView_)->Close();
    return true;
}

}  // namespace PopUpManager
