#pragma once

#include "engine/core/component.h"

// The logo scene's timer: `time` s of real time after it starts, whatever the time scale, the
// loader switches to its first scene.
class LogoScript final : public engine::Component {
  public:
    float time = 1.0f;  // s, real time; default 1

  private:
    void Start() override;
};
