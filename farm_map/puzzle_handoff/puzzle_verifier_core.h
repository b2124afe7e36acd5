#pragma once

#include "farm_map/puzzle_handoff/puzzle_verifier_state.h"

namespace MetaWorld::PuzzleToMeta {

// The state of the last puzzle level in "puzzle_verifier_state", and the rollback of a level whose
// reward flow was interrupted (the app closed between the win and the end of the reward screens).
class PuzzleVerifierCore {
  public:
    static constexpr const char* StatePref = "puzzle_verifier_state";

    // Stores the member's name. A new level (Start) or nothing pending (None) also forgets the level
    // kept from before the last win.
    static void SetState(PuzzleVerifierState state);
    // The stored state; None when there is none (and, logged, when the text names no member).
    [[nodiscard]] static PuzzleVerifierState GetLevelState();
    [[nodiscard]] static bool IsLevelComplete();

    // Nothing for None, Start and Lost (false). Otherwise the state becomes None, the level and loop
    // count go back to what they were before the win moved them on (when it did), and from
    // RewardCurrency on the coins and crystals the level paid, less what did not fit under their
    // caps, are taken back, as much as the balances still hold. True.
    static bool RestoreLevel();
};

}  // namespace MetaWorld::PuzzleToMeta
