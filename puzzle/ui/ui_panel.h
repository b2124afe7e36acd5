#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/services/puzzle_game_events.h"

namespace InGame {

// The base of the puzzle scene's panels: a panel shows when the game controller names it, and while
// one that blocks the board is open the arrows refuse taps.
class UIPanel : public engine::Component {
  public:
    // A panel that blocks the board is open.
    [[nodiscard]] static bool IsShowing();
    static void SetShowing(bool value);

    // Shows the panel when `name` is its own.
    virtual void CheckResult(MetaWorld::Services::PanelsNames name);
    virtual void Show();
    virtual void Hide();

    MetaWorld::Services::PanelsNames name = MetaWorld::Services::PanelsNames::None;
    engine::Ref<engine::GameObject> panel;  // the visible part
    float delay = 1.0f;                     // s before the panel opens

  protected:
    // Clears the board's block.
    void Start() override;
};

}  // namespace InGame
