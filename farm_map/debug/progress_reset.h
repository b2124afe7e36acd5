#pragma once

namespace SaveSystem {

// The progress reset of the save-game store, for the debug tools: everything that marks the player's
// progress goes, so that the next start of the farm is a first launch. It sits above the store (which
// keeps only the save file and its lock) because it reaches the currencies, the puzzle state, the
// countdowns and the features.
class ProgressReset {
  public:
    // Back to a first launch: the countdowns, the features' and the tutorial's progress, the puzzle
    // state, the preferences that mark progress, the balances, then the save file and the cached game.
    // False when the save file could not be deleted (the rest is reset all the same).
    static bool ResetGameDataOnDestroy();
    // The reset, then the store's lock (SaveSystemCore::SetSystemLocked), then the farm scene loaded
    // again. Until the new farm starts (SaveSystemAdapter::BeginFarm) nothing the old farm still does
    // reaches the file.
    static bool RemoveAllGameDataNRestart();
};

}  // namespace SaveSystem
