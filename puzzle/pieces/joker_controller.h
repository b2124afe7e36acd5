#pragma once

#include "puzzle/pieces/booster_controller.h"

namespace InGame {

// The tow truck: it drives until something stands ahead and becomes a tractor of that piece's
// colour (a colour from the spawner's list when the piece is no tractor); from then on it is a car
// of that colour.
class JokerController final : public BoosterController {
  public:
    JokerController() { type = TCars::TowTruck; }

    // Its new colour: type, the cell's top type and that colour's goal, skin, sound.
    void ChangeColor(TCars colour);

  private:
    void Init() override;
    void NextTileNone() override { Remove(true, true, true); }
    void NextTileOther() override;
    void NextTileSignBlocked() override;
    void MoveToTile() override;
    void StopOnTile() override;
    void AfterStep() override { StopOnSignOrDriveOn(); }
    // A tractor colour for the piece ahead.
    [[nodiscard]] TCars ColourAhead() const;

    bool changed_ = false;
};

}  // namespace InGame
