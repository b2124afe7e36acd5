#pragma once

#include <string>

#include "engine/events/event.h"
#include "puzzle/pieces/base_object.h"

namespace InGame {

// A road sign: its cell is `Blockade` while empty, entered by cars, and a car (or a monster truck, a
// tow truck) that enters it stops there and is locked by a new lock; a match check then starts at
// the sign's cell. The sign stays and locks every later car that stops on it.
class SignBlockadeBaseObject : public BaseObject {
  public:
    void Init() override { UseTile(*this, StateTile::Blockade, false); }
    // A piece stopped on that cell.
    void CheckMatch(IntVector2 cell);
    // Locks the car on it: SpawnBlockade.
    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;
    virtual void Remove();

    std::string prefabBlockade = "Blockade";  // template of the lock it puts on a car

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The lock on the car, registered at once, then the match check one frame later.
    void SpawnBlockade();

    engine::Subscription onSign_;
};

}  // namespace InGame
