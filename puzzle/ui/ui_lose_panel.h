#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/ui/game_over_panel.h"

namespace InGame {

// The panel of a level lost at 0 moves. Levels 1 and 2 offer a free try again (the third attempt has
// unlimited moves); later levels offer giving up, which costs a life and goes back to the farm. Both
// offer more moves for crystals (UIButtonBuyMoves).
class UILosePanel final : public GameOverPanel {
  public:
    UILosePanel() { name = MetaWorld::Services::PanelsNames::Lose; }

    // Give up: a life, then the farm.
    void Continue();
    // The same level again, free, one attempt more.
    void TryAgain();
    // The level resumes with that many moves.
    void BuyMoves(int moves);

    engine::Ref<engine::GameObject> bttnGiveUp;
    engine::Ref<engine::GameObject> bttnTryAgain;

  protected:
    // Chooses the offer by the level.
    void Start() override;
    void Opened() override;
};

}  // namespace InGame
