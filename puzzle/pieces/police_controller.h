#pragma once

#include "puzzle/pieces/booster_controller.h"

namespace InGame {

// The combine: it drives through everything to the edge of the board, sweeping each cell it leaves
// (cars but cows go, a locked car only loses its lock, tyre fences and smog go), and starts a tick
// when it leaves the board.
class PoliceController final : public BoosterController {
  public:
    PoliceController() { type = TCars::Combine; }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void NextTileNone() override;
    void NextTileOther() override { MoveToTile(); }
    void MoveToTile() override;
};

}  // namespace InGame
