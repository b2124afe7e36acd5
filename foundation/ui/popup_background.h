#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/popup_view.h"

namespace PopUpManager {

// The dimmed screen behind popups: it stands just under the topmost announced popup still shown
// (the one shown last) and hides once none is shown.
class PopUpBackground final : public engine::Component {
  public:
    engine::Ref<engine::Canvas> backgroundCanvas;  // scene data: a full-screen canvas

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnVisibleChanged(PopUpView& view, bool visible);

    std::vector<engine::Ref<PopUpView>> shown_;  // announced and still shown, last shown on top
    engine::Subscription visibleChanged_;
};

}  // namespace PopUpManager
