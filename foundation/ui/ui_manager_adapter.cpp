/*
 * Hands the active windows to the registry before showing any, because Show finds them by type;
 * default entries without a live window are skipped.
 */
#include "foundation/ui/ui_manager_adapter.h"

#include "foundation/ui/game_ui_manager.h"

namespace GUIManager {

void UiManagerAdapter::Awake() {
    const std::vector<UiWindowBase*> windows = GetComponentsInChildren<UiWindowBase>(false);
    GameUIManager::Init(windows);
    for (const engine::Ref<UiWindowBase>& window : _defaultShow) {
        if (const UiWindowBase* live = window.Get()) {
            GameUIManager::Show(live->GetWindowType());
        }
    }
}

}  // namespace GUIManager
