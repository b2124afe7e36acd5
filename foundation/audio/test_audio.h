#pragma once

#include "engine/core/component.h"

namespace Audio {

// A developer's check of the audio core: plays the clip "Music" as music when it starts, and the
// effect "dh-1" on demand.
class TestAudio final : public engine::Component {
  public:
    void PlaySound();

  private:
    void Start() override;
};

}  // namespace Audio
