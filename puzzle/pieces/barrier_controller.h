#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/board/directions.h"
#include "puzzle/pieces/blocker_base_object.h"

namespace InGame {

// A bar across `countTiles` cells from the barrier's own on, in its direction. The first match
// beside the barrier's post lifts the bar: the further cells become free, the post stays. A lifted
// bar never closes or frees its cells again (cars may stand on them by then).
class BarrierController final : public BlockerBaseObject {
  public:
    BarrierController() { type = TCars::Barrier; }

    void Init() override;
    // A match beside it (or, with an adapter, the end of its Destroy animation) lifts the bar.
    using BaseObject::Match;  // the hit without a callback stays the base's
    void Match(MatchCallback callback) override;
    void Remove() override;
    // Closes (true) or frees the further cells of the bar.
    void Activate(bool active);

    [[nodiscard]] bool IsLifted() const { return lifted_; }

    Directions direction = Directions::Right;  // level data
    int countTiles = 2;                        // level data: cells closed, its own included
    engine::Ref<engine::GameObject> bar;       // the bar's picture

  private:
    bool lifted_ = false;
    bool hit_ = false;
};

}  // namespace InGame
