#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/popup_view.h"

namespace PopUpManager {

// A popup that is a whole canvas, enabled to show and disabled to close.
class CanvasPopUpView final : public PopUpView {
  public:
    void Show() override;
    void Close() override;

    engine::Ref<engine::Canvas> popUpCanvas;  // scene data

  private:
    void PrepareOnAwake() override;
};

}  // namespace PopUpManager
