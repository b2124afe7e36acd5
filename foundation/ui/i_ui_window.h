#pragma once

#include <functional>

#include "foundation/ui/window_type.h"

namespace GUIManager {

// What the window registry asks of a window. A callback may be empty (none); a window runs it once
// its change is made.
class IUiWindow {
  public:
    virtual void Show(std::function<void()> callback) = 0;
    virtual void Hide(std::function<void()> callback) = 0;
    [[nodiscard]] virtual WindowType GetWindowType() const = 0;

  protected:
    ~IUiWindow() = default;
};

}  // namespace GUIManager
