#pragma once

#include "puzzle/board/directions.h"
#include "puzzle/pieces/base_object.h"

namespace InGame {

// The base of the moving pieces: a direction and a speed. It wears the skin of its type and
// direction before its first frame and after every step.
class TransportController : public BaseObject {
  public:
    // --- Moving (nothing in this base)
    // One step decision during a tick.
    virtual void Move() {}
    // Leaves the board: `changeCounter` lowers the phase's moving count, `isArrived` lets the
    // phase move on when nothing moves any more, `isDestroy` destroys the piece.
    virtual void Remove(bool changeCounter, bool isArrived, bool isDestroy) {
        (void)changeCounter;
        (void)isArrived;
        (void)isDestroy;
    }
    // The skin of the type and direction again (after a turn or a new colour).
    virtual void ChangeSprite();

    Directions direction = Directions::Down;  // template or level data
    float speed = 0.15f;                      // s per cell, game time

  protected:
    // The skin, then Init().
    void Start() override;
};

}  // namespace InGame
