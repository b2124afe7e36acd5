/*
 * Gives derived windows the switches their SetVisible is built from. Visibility is read from the
 * canvas alone, and DisableAll turns off just the object, leaving the canvas flag as it was.
 */
#include "foundation/ui/ui_window_base.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace GUIManager {

void UiWindowBase::Awake() {
    if (!canvas) {
        canvas = GetComponent<engine::Canvas>();
    }
    if (!raycaster) {
        raycaster = GetComponent<engine::GraphicRaycaster>();
    }
    // Only the canvas goes off: the object stays active, so UiManagerAdapter, waking later (-1
    // after -100), still collects this window.
    SetCanvasVisible(false);
}

bool UiWindowBase::IsVisible() const {
    const engine::Canvas* own = canvas.Get();
    return own != nullptr && own->enabled();
}

void UiWindowBase::RaycasterActive(bool active) {
    if (engine::GraphicRaycaster* live = raycaster.Get()) {
        live->SetEnabled(active);
    }
}

void UiWindowBase::SetCanvasVisible(bool visible) {
    if (engine::Canvas* live = canvas.Get()) {
        live->SetEnabled(visible);
    }
}

void UiWindowBase::SetGameObjectActive(bool visible) {
    SetCanvasVisible(visible);
    gameObject().SetActive(visible);
}

void UiWindowBase::DisableAll() {
    gameObject().SetActive(false);
}

void UiWindowBase::SetGamePause(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

}  // namespace GUIManager
