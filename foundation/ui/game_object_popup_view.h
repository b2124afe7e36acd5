#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/popup_view.h"

namespace PopUpManager {

// A popup that is a root object under a canvas: the root is activated to show and deactivated to
// close, while the canvas stays enabled.
class GameObjectPopUpView final : public PopUpView {
  public:
    void Show() override;
    void Close() override;

    // Scene data; when empty, the first object named with "PopUpRoot" and the first canvas at or
    // below the view (inactive ones included) are taken as it is created.
    engine::Ref<engine::GameObject> popUpRoot;
    engine::Ref<engine::Canvas> popUpCanvas;

  private:
    void Awake() override;
    void PrepareOnAwake() override;
};

}  // namespace PopUpManager
