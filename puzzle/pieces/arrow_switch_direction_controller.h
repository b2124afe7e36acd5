#pragma once

#include "puzzle/board/directions.h"
#include "puzzle/pieces/base_object.h"

namespace InGame {

// A turn arrow on a cell: a car that enters the cell takes its direction (the cell links them when
// the car registers, TileController::Init). It only joins the cell's pieces, never holding the cell.
class ArrowSwitchDirectionController final : public BaseObject {
  public:
    ArrowSwitchDirectionController() { type = TCars::ArrowSwitchDirection; }

    Directions direction = Directions::Up;  // level data

  private:
    // Shows the arrow pointing its way (the sprite "ArrowSwitchDirection" + direction), then registers.
    void Start() override;
};

}  // namespace InGame
