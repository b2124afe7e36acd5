#pragma once

namespace MetaWorld {

// What the farm knows of the puzzle levels' progress.
class MergePuzzleUtility {
  public:
    // The puzzle level to play next: the preference "CurrentLevel", 1 when missing.
    [[nodiscard]] static int GetPuzzleCurrentLevel();
};

}  // namespace MetaWorld
