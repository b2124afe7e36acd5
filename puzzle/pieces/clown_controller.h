#pragma once

#include "puzzle/pieces/booster_controller.h"

namespace InGame {

// The monster truck: it drives until something stands ahead, then blasts every car (not cows),
// tyre fence and smog at distance 1 or less, itself included; on a road sign it blasts half a
// second after the sign has locked it. Off the board it drives away without effect.
class ClownController final : public BoosterController {
  public:
    ClownController() { type = TCars::MonsterTruck; }

    // A match takes it at once.
    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;
    void Boom();

  private:
    void Init() override;
    void NextTileNone() override { Remove(true, true, true); }
    void NextTileOther() override;
    void NextTileSignBlocked() override;
    void MoveToTile() override;
    void StopOnTile() override;
    void AfterStep() override { StopOnSignOrDriveOn(); }

    bool boomed_ = false;
};

}  // namespace InGame
