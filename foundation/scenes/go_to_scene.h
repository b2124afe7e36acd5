#pragma once

#include <string>

#include "engine/core/component.h"

// A button target in scene data: switches to the scene it is given.
class GoToScene final : public engine::Component {
  public:
    // False, with an error logged, when there is no loader or no such scene.
    bool GoTo(const std::string& scene);
};
