#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace MetaWorld::Services {

// The progress bar a dog's work on a trash shows, a child of the trash's template. The farm actors
// provide it; a trash without one times the work itself.
class IWorkBar : public engine::Component {
  public:
    // Runs the bar from startValue to full over `time` seconds, then hides it and runs `callback`.
    virtual void StartCooldawn(engine::Color color, float startValue, float time,
                               std::function<void()> callback) = 0;
};

}  // namespace MetaWorld::Services
