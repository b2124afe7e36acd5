#pragma once

#include "engine/math/vector2.h"
#include "puzzle/pieces/base_object.h"

namespace InGame {

// A decoration lying on a cell and on the car there (bushes and grass). It never holds the cell.
class DecorBaseObject : public BaseObject {
  public:
    // Joins its cell and counts itself into its goal.
    void Init() override;
    // The hit of its car: off the cell, its goal - 1, then with an adapter FlyInUI (whose end sends
    // it to the goal icon), otherwise it goes at once.
    using BaseObject::Match;
    void Match() override;
    // Destroyed.
    virtual void Remove();
    // The flight to the goal icon at that world point, ending in HideAfterFly.
    virtual void MoveToUIPosition(engine::Vector2 position);

    float durationUI = 0.5f;  // s, game time: the flight to the goal

  protected:
    bool hit_ = false;
};

}  // namespace InGame
