/*
 * When the farm wakes, any state other than Complete goes to RestoreLevel, which decides whether
 * anything needs undoing.
 */
#include "farm_map/puzzle_handoff/puzzle_to_meta_verifier.h"

#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"

namespace MetaWorld::PuzzleToMeta {

void PuzzleToMetaVerifier::Awake() {
    if (!PuzzleVerifierCore::IsLevelComplete()) {
        (void)PuzzleVerifierCore::RestoreLevel();
    }
}

}  // namespace MetaWorld::PuzzleToMeta
