#pragma once

#include <vector>

#include "engine/events/event.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/rules/match_tile.h"

namespace InGame {

// An obstacle that takes `count` hits from matches beside it (the cell itself or a neighbour), one
// per match: tyre fences and broken cars. Its cell frees at its last hit; it wears the skin of its
// type and hits left ("Tire3").
class CounterBaseObject : public BaseObject {
  public:
    // Holds its cell, wears its skin and joins the level's fences or broken cars.
    void Init() override;
    // Out of the level's list, its goal - 1, destroyed.
    virtual void Remove();
    virtual void CheckMatch(const std::vector<MatchTile>& matchTiles);
    // One hit: the cell frees at the last; the hit animation for the hits left (TireBounce3 with 2
    // left, TireBounce2 with 1, TireBounce1 at the last, whose end removes it). Without an adapter
    // the fence goes at its last hit.
    virtual void Check();
    // The skin of the hits left again.
    void Change();
    // Every hit at once (the combine and the monster truck).
    void Destroy();

    // Its goal - 1, once: at its last hit, so that a board settling while the last hit still
    // plays already counts the obstacle as gone.
    void CountOff();

    [[nodiscard]] bool IsRemoved() const { return removed_; }

    int count = 1;  // level data: hits left

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The cell freed; later hits do nothing.
    void FreeCell();

  private:
    engine::Subscription onMatch_;
    bool freed_ = false;
    bool countedOff_ = false;
    bool removed_ = false;
};

}  // namespace InGame
