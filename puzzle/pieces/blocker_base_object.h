#pragma once

#include <vector>

#include "engine/events/event.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/rules/match_tile.h"

namespace InGame {

// An obstacle that closes cells and gives way to a match beside it (the cell itself or one of its
// four neighbours): barriers and smog. It reacts once per match however many matched cells touch it.
class BlockerBaseObject : public BaseObject {
  public:
    // The obstacle goes (what that means is the kind's).
    virtual void Remove() {}
    // A match took these cells.
    virtual void CheckMatch(const std::vector<MatchTile>& matchTiles);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Stops hearing matches (an obstacle that has already given way).
    void StopListening() { onMatch_.Reset(); }

  private:
    engine::Subscription onMatch_;
};

}  // namespace InGame
