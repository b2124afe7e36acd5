#pragma once

#include <vector>

#include "engine/events/event.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/rules/match_tile.h"

namespace InGame {

// A lock that sits on a car (a blockade, a tarpaulin, a sleep cloud): it joins the car's cell
// without changing its state and becomes the car's `blockade`, so the car never moves and, when a
// match or a special vehicle takes it, loses the lock instead of going.
class BlockadeBaseObject : public BaseObject {
  public:
    // Registers once on its cell (a road sign's lock registers as soon as it is made).
    void Init() override;
    // The hit of its car: with an adapter Destroy plays and its end removes the lock; without one
    // the lock goes at once. `callback` (the car's match) hears the lock's id when it has gone.
    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;
    // Off its cell and its car, the callback, destroyed.
    virtual void Remove();
    // A match took these cells (nothing for a plain lock).
    virtual void CheckMatch(const std::vector<MatchTile>& matchTiles) { (void)matchTiles; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Whether matches beside it concern the lock (tarpaulins and sleep clouds).
    [[nodiscard]] virtual bool HearsMatches() const { return false; }
    [[nodiscard]] bool removed() const { return removed_; }

  private:
    engine::Subscription onMatch_;
    bool registered_ = false;
    bool removed_ = false;
};

}  // namespace InGame
