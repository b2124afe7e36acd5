#pragma once

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "farm_map/services/puzzle_game_events.h"

namespace MetaGame::PuzzleToMeta {

// In the puzzle scene: records in the puzzle state how far the level has got (started, won, lost),
// so that the farm can tell an interrupted reward flow.
class PuzzleVerifier final : public engine::Component {
  public:
    // Entries for the scene's own events.
    void StateStart();
    void StateWon();
    void StateLost();

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStartGame();
    void OnShowPanel(MetaWorld::Services::PanelsNames panel);

    engine::Subscription onStartGame_;
    engine::Subscription onShowPanel_;
};

}  // namespace MetaGame::PuzzleToMeta
