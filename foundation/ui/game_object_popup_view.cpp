/*
 * Shows and closes a popup by activating its root object, after finding the root and canvas by
 * search where the scene data leaves them empty. Show and Close announce the new state last, once
 * the objects have changed.
 */
#include "foundation/ui/game_object_popup_view.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/platform/log.h"

namespace PopUpManager {
namespace {

// Own object first, then the descendants in hierarchy order, inactive ones included.
engine::GameObject* FindNamed(engine::Transform& at, const std::string& part) {
    // Matches any name that contains the part, case-sensitively: "ShopPopUpRoot" counts as
    // "PopUpRoot". A match on the object itself ends the search before its children.
    if (at.gameObject().name().find(part) != std::string::npos) {
        return &at.gameObject();
    }
    for (engine::Transform* child : at.children()) {
        if (engine::GameObject* found = FindNamed(*child, part)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void GameObjectPopUpView::Awake() {
    if (!popUpRoot) {
        popUpRoot = FindNamed(transform(), "PopUpRoot");
        if (!popUpCanvas) {
            popUpCanvas = GetComponentInChildren<engine::Canvas>(true);
        }
    }
    if (!popUpRoot || !popUpCanvas) {
        engine::Log::Error("The popup \"" + gameObject().name() +
                           "\" has no \"PopUpRoot\" object or no canvas");
    }
    // Called after the search, so that overrides such as PrepareOnAwake find the root already set.
    PopUpView::Awake();
}

void GameObjectPopUpView::Show() {
    RaiseBeforeShow();
    ShowCanvas(popUpCanvas.Get());
    if (engine::GameObject* root = popUpRoot.Get()) {
        root->SetActive(true);
    }
    Announce(true);
}

void GameObjectPopUpView::Close() {
    if (engine::GameObject* root = popUpRoot.Get()) {
        // Only the root is switched; the canvas stays as Show left it.
        root->SetActive(false);
    }
    Announce(false);
}

void GameObjectPopUpView::PrepareOnAwake() {
    SetActiveFlag(false);
    if (engine::GameObject* root = popUpRoot.Get()) {
        root->SetActive(false);
    }
}

}  // namespace PopUpManager
