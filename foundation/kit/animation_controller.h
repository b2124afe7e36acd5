#pragma once

#include "foundation/kit/base_animation_controller.h"

namespace Animations {

// The driver that map items, clouds, chests and the loader hold: optionally plays a start animation
// after the default, and passes the validity switch to the skeleton (off screen: not advanced).
class AnimationController : public BaseAnimationController {
  public:
    void SetValid(bool b);

    bool useStartAnimation = false;  // scene data
    AnimationsList startAnimation;   // scene data; only its name is used

  protected:
    void Start() override;
};

}  // namespace Animations
