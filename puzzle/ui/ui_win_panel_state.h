#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace InGame {

// One page of the win panel.
class UIWinPanelState : public engine::Component {
  public:
    // Its sound, and the page shows.
    virtual void Show();
    virtual void Hide();

    engine::Ref<engine::GameObject> panel;
};

}  // namespace InGame
