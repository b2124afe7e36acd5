#pragma once

#include "engine/core/component.h"

namespace MetaWorld {

// The arrow of a tip bubble. Bringing the camera to the arrow waits for the map camera's moves.
class AnimatedHintArrow final : public engine::Component {
  public:
    // Shows the arrow; `isAttachCamera` asks for the camera to come to the arrow.
    void Show(bool isAttachCamera);
    void Hide();
    [[nodiscard]] bool AttachCamera() const { return attachCamera_; }

  private:
    bool attachCamera_ = false;
};

}  // namespace MetaWorld
