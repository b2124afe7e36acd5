#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/board/int_vector2.h"

namespace InGame {

// The level's match checks: one after a shot at the cell where the car stopped, and a scan of the
// whole grid after every pass of a tick that moved something. Once no match object is left, the
// next tick starts: removal, tick, movement, scan, removal, until the board settles.
class MatchManager final : public engine::Component {
  public:
    // The first one of the running level; null when none.
    [[nodiscard]] static MatchManager* Instance();

    // Every cell of the grid, columns from the left, each from the bottom; without a match the tick
    // starts at once.
    void Matching();
    void Matching(IntVector2 cell);
    void CreateMatch(IntVector2 cell);
    void RemoveMatch(engine::GameObject* match);

    std::vector<engine::Ref<engine::GameObject>> matches;  // the match objects still alive
    bool isCreatedMatch = false;                           // the last full scan created a match object
    bool isNeedCheck = false;                              // start a tick once `matches` is empty

  private:
    void Awake() override;
    void OnDestroy() override;
    // The debug key U scans; a pending check starts the tick when the last match has gone.
    void Update() override;
};

}  // namespace InGame
