#pragma once

#include "engine/core/component.h"
#include "engine/events/event.h"

namespace InGame {

// Starts the level when its goal preview is asked for, as the preview does when it closes. The level
// scene holds it until the goal preview panel exists.
class StartWithoutPreview final : public engine::Component {
  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onShowPanel_;
};

}  // namespace InGame
