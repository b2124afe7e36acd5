#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

namespace GUIManager {

// The close button of the farm's windows: it ignores taps for its first half second, also while
// game time stands still, so a tap that opened a window cannot close it at once.
class CloseButton final : public engine::Component {
  public:
    static constexpr float kUsableAfter = 0.5f;  // s, real time

    // The latest created, or null.
    [[nodiscard]] static CloseButton* Instance();
    // Its transform (the shop's buy hint points at it), or null without one.
    [[nodiscard]] static engine::Transform* GetTransform();

    engine::Ref<engine::Button> bttn;  // the button on the same object

  private:
    void Awake() override;
    void Start() override;
};

}  // namespace GUIManager
