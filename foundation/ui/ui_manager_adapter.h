#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/ui/ui_window_base.h"

namespace GUIManager {

// Fills the window registry from the windows under it that are active when it wakes, then shows
// the default windows in order.
class UiManagerAdapter final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -1;

    std::vector<engine::Ref<UiWindowBase>> _defaultShow;  // scene data: shown at start, in order

  private:
    void Awake() override;
};

}  // namespace GUIManager
