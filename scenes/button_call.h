#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/events/event.h"

namespace scenes {

// Ties the button on its object to one call of the scene's components, as a scene's button list does.
class ButtonCall final : public engine::Component {
  public:
    void Bind(std::function<void()> call);

  private:
    engine::Subscription click_;
};

}  // namespace scenes
