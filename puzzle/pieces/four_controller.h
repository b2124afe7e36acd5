#pragma once

#include "puzzle/pieces/booster_controller.h"

namespace InGame {

// The colour clear: it passes over free cells without holding them and, in front of the first
// piece, clears every car of that piece's type from the board (a tarpaulin's car: a colour drawn
// from the spawner's list).
class FourController final : public BoosterController {
  public:
    FourController() { type = TCars::Four; }

    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;

  private:
    void NextTileNone() override { Remove(true, true, true); }
    void NextTileOther() override { StopOnTile(); }
    void MoveToTile() override;
    void StopOnTile() override;
};

}  // namespace InGame
