/*
 * Keeps one window per kind and forwards show and hide requests to it. Lookups go through Find,
 * which also drops entries whose window is gone, so callers see either a live window or null.
 */
#include "foundation/ui/game_ui_manager.h"

#include "engine/platform/log.h"
#include "foundation/ui/ui_window_base.h"

namespace GUIManager {

void GameUIManager::Init(std::span<UiWindowBase* const> windows) {
    _windows->clear();
    for (UiWindowBase* window : windows) {
        if (window == nullptr) {
            continue;
        }
        const WindowType type = window->GetWindowType();
        // Find removes a dead entry first, so only a living window counts as a duplicate. The
        // first one in the span stays registered.
        if (Find(type) != nullptr) {
            engine::Log::Error("A second window of kind " + ToString(type) + " (\"" + window->name() +
                               "\") is not registered");
            continue;
        }
        (*_windows)[type] = window;
    }
}

UiWindowBase* GameUIManager::Find(WindowType windowType) {
    auto found = _windows->find(windowType);
    if (found == _windows->end()) {
        return nullptr;
    }
    if (UiWindowBase* window = found->second.Get()) {
        return window;
    }
    // Dead entries are removed on lookup, so nothing has to unregister a window.
    _windows->erase(found);
    return nullptr;
}

void GameUIManager::Show(WindowType windowType, std::function<void()> callback,
                         const std::vector<WindowType>& hide) {
    // No callback is passed to these hides, so showing the next window does not wait for one.
    for (WindowType kind : hide) {
        Hide(kind);
    }
    if (UiWindowBase* window = Find(windowType)) {
        window->Show(std::move(callback));
    } else if (callback) {
        // Run even without a window, so that a caller continuing in the callback is not left
        // hanging.
        callback();
    }
}

void GameUIManager::Hide(WindowType windowType, std::function<void()> callback) {
    if (UiWindowBase* window = Find(windowType)) {
        window->Hide(std::move(callback));
    } else if (callback) {
        callback();
    }
}

UiWindowBase* GameUIManager::GetWindow(WindowType windowType) {
    UiWindowBase* window = Find(windowType);
    if (window == nullptr) {
        engine::Log::Error("No window of kind " + ToString(windowType) + " is registered");
    }
    return window;
}

}  // namespace GUIManager
