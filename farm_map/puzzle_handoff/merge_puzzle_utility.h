#pragma once

#include <optional>

#include "engine/serial/json_record.h"

namespace MetaWorld {

// What the farm knows of the puzzle levels' progress, kept in preferences shared with the puzzle.
class MergePuzzleUtility {
  public:
    static constexpr const char* PuzzleLevelPref = "CurrentLevel";
    static constexpr const char* PuzzleLoopedLevelPref = "puzzle_looped_level";
    // The level and loop count before the last won level moved them on; gone once the level's
    // reward flow ended or was rolled back.
    static constexpr const char* PuzzleLevelBeforeWinPref = "puzzle_level_before_win";
    // Past this level the puzzle loops back to LoopRestartLevel.
    static constexpr int LastLevel = 45;
    static constexpr int LoopRestartLevel = 30;

    // "CurrentLevel" and "puzzle_looped_level" as they stood before a won level moved them on.
    struct LevelBeforeWin {
        int level = 1;
        int looped = 0;
    };

    // The puzzle level to play next: "CurrentLevel", 1 when missing.
    [[nodiscard]] static int GetPuzzleCurrentLevel();
    static void SetPuzzleCurrentLevel(int value);
    // The level number shown on the farm: the larger of "CurrentLevel" (1 when missing) and
    // "puzzle_looped_level" (0 when missing).
    [[nodiscard]] static int GetPuzzleCurrentLevelLabel();

    // A won level moves the puzzle on: "CurrentLevel" one up, or, past the last level, back to the
    // loop's first level. "puzzle_looped_level" follows the level on the first pass and counts one up
    // on every win of a repeat (45 won: level 30, looped + 1). The values before are kept so that an
    // interrupted reward flow can put both back exactly; all of it is saved at once. The puzzle's win
    // panel calls this.
    static void AdvancePuzzleLevel();
    // The values before the last AdvancePuzzleLevel, while they are kept.
    [[nodiscard]] static std::optional<LevelBeforeWin> GetLevelBeforeWin();
    // Puts "CurrentLevel" and "puzzle_looped_level" back as they were before the last
    // AdvancePuzzleLevel and forgets them; false when nothing was kept (the level never moved on).
    static bool UndoAdvancePuzzleLevel();
    // Forgets the kept values (a new level starts, or the progress is reset).
    static void ForgetLevelBeforeWin();
};

HAYLOFT_JSON_RECORD(MergePuzzleUtility::LevelBeforeWin, level, looped)

}  // namespace MetaWorld
