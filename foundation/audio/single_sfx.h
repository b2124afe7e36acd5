#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Audio {

// Plays one of its clips, chosen at random, once in FX each time it is enabled.
class SingleSfx final : public engine::Component {
  public:
    std::vector<std::string> clips;  // scene data; none by default

  private:
    void OnEnable() override;
};

}  // namespace Audio
