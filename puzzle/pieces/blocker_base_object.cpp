/*
 * Hears matches only between enable and disable. CheckMatch hands Match an empty callback, so the
 * match that touched the obstacle does not wait for its removal through one.
 */
#include "puzzle/pieces/blocker_base_object.h"

#include "puzzle/rules/match_controller.h"

namespace InGame {

void BlockerBaseObject::OnEnable() {
    onMatch_ = MatchController::OnMatch().Subscribe(
        [this](const std::vector<MatchTile>& matchTiles) { CheckMatch(matchTiles); });
}

void BlockerBaseObject::OnDisable() {
    onMatch_.Reset();
}

void BlockerBaseObject::CheckMatch(const std::vector<MatchTile>& matchTiles) {
    if (Touches(matchTiles, indexCurrentTile, 1)) {
        Match(MatchCallback{});
    }
}

}  // namespace InGame
