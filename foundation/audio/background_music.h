#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Audio {

// Plays one of its clips, chosen at random, as the scene's looping music when it starts; it
// replaces the music the previous scene left playing.
class BackgroundMusic final : public engine::Component {
  public:
    float volume = 0.9f;                       // scene data: factor of the music volume; default 0.9
    std::vector<std::string> audioClipsNames;  // scene data; none by default

  private:
    void Start() override;
};

}  // namespace Audio
