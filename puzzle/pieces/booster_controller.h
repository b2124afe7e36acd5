#pragma once

#include "puzzle/pieces/car_controller.h"

namespace InGame {

// The driver the special vehicles share: shot like a car, it decides step by step by the cell ahead
// and then does its one thing.
//
// | cell ahead                        | operation      | base behaviour                         |
// |-----------------------------------|----------------|----------------------------------------|
// | None (off the board or cut out)   | NextTileNone   | nothing                                |
// | Free, Blockade (a road sign)      | NextTileFree   | MoveToTile: one step without taking    |
// |                                   |                | cells, then Spawn again                |
// | Used and the rest                 | NextTileOther  | nothing                                |
//
// During ticks a vehicle still on the board drives as a car (only the tow truck stays after its act).
class BoosterController : public CarController {
  public:
    void Spawn() override;

  protected:
    // Joins the registry without taking a cell; a shot vehicle then drives.
    void Init() override;

    virtual void NextTileFree() { MoveToTile(); }
    virtual void NextTileNone() {}
    virtual void NextTileBlock() { StopOnTile(); }
    virtual void NextTileOther() {}
    // Stopped on a road sign.
    virtual void NextTileSignBlocked() {}
    // One step ahead over `speed` s; at its end the skin again and AfterStep.
    virtual void MoveToTile();
    // Smoke off, one moving piece fewer, a match check at its cell.
    virtual void StopOnTile();
    // What follows a step: Spawn again.
    virtual void AfterStep() { Spawn(); }
    // Takes the cell ahead and leaves its own (the monster truck and the tow truck hold cells).
    void TakeNextCell();
    // AfterStep of the vehicles that hold cells: on a road sign NextTileSignBlocked, else Spawn.
    void StopOnSignOrDriveOn();
};

}  // namespace InGame
