#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "foundation/ui/window_type.h"

namespace GUIManager {

class UiWindowBase;

// The registry of the farm's windows by kind. It holds weak handles: a window that is gone (its
// scene unloaded) counts as not registered.
class GameUIManager {
  public:
    // Replaces the registry with these windows. A second window of a kind already added is logged
    // and skipped; the others are still added.
    static void Init(std::span<UiWindowBase* const> windows);
    // Hides each kind of `hide` in order, then shows the window of `windowType`; with none there,
    // runs the callback (when there is one) at once.
    static void Show(WindowType windowType, std::function<void()> callback = {},
                     const std::vector<WindowType>& hide = {});
    // Hides the window of that kind; with none there, runs the callback at once.
    static void Hide(WindowType windowType, std::function<void()> callback = {});
    // The registered window of that kind, or null (logged) when there is none. Valid for the
    // current call.
    [[nodiscard]] static UiWindowBase* GetWindow(WindowType windowType);

  private:
    [[nodiscard]] static UiWindowBase* Find(WindowType windowType);

    static inline engine::PerWorld<std::map<WindowType, engine::Ref<UiWindowBase>>> _windows;
};

}  // namespace GUIManager
