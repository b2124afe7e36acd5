/*
 * Keeps the puzzle level and its loop count in the preferences, with a one-step undo for a win.
 * AdvancePuzzleLevel stores the old pair before changing it, UndoAdvancePuzzleLevel writes that
 * pair back, and ForgetLevelBeforeWin ends the chance to undo. Only AdvancePuzzleLevel saves to
 * disk here; the other writers leave that to their callers.
 */
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"

namespace MetaWorld {

int MergePuzzleUtility::GetPuzzleCurrentLevel() {
    return engine::Preferences::GetInt(PuzzleLevelPref, 1);
}

void MergePuzzleUtility::SetPuzzleCurrentLevel(int value) {
    engine::Preferences::SetInt(PuzzleLevelPref, value);
}

int MergePuzzleUtility::GetPuzzleCurrentLevelLabel() {
    // At level 30 with a loop count of 46 the label is 46.
    return std::max(GetPuzzleCurrentLevel(), engine::Preferences::GetInt(PuzzleLoopedLevelPref, 0));
}

void MergePuzzleUtility::AdvancePuzzleLevel() {
    const LevelBeforeWin before{GetPuzzleCurrentLevel(),
                                engine::Preferences::GetInt(PuzzleLoopedLevelPref, 0)};
    engine::Preferences::SetString(PuzzleLevelBeforeWinPref, engine::ToJson(before));
    const int next = before.level + 1;
    // "puzzle_looped_level" counts on through the repeats of levels 30 to 45, so that the farm's
    // label (the larger of the two) keeps growing.
    if (next > LastLevel) {
        engine::Preferences::SetInt(PuzzleLevelPref, LoopRestartLevel);
        engine::Preferences::SetInt(PuzzleLoopedLevelPref, before.looped + 1);
    } else {
        engine::Preferences::SetInt(PuzzleLevelPref, next);
        // Winning level 30 on the first pass finds a count of 30, below 31, so the count becomes
        // 31. After 45 is won the pair is 30 and 46; winning 30 again finds 46 at or above 31, so
        // the count goes to 47.
        const bool repeating = before.looped >= next && next >= LoopRestartLevel;
        engine::Preferences::SetInt(PuzzleLoopedLevelPref, repeating ? before.looped + 1 : next);
    }
    // The level, the loop count and the values before them reach the disk together.
    (void)engine::Preferences::Save();
}

std::optional<MergePuzzleUtility::LevelBeforeWin> MergePuzzleUtility::GetLevelBeforeWin() {
    const std::string text = engine::Preferences::GetString(PuzzleLevelBeforeWinPref);
    if (text.empty()) {
        return std::nullopt;
    }
    // Unreadable text is logged and returned as nothing, so an undo then changes neither value.
    std::optional<LevelBeforeWin> before = engine::FromJson<LevelBeforeWin>(text);
    if (!before) {
        engine::Log::Error("The puzzle level before the last win is unreadable: " + text);
    }
    return before;
}

bool MergePuzzleUtility::UndoAdvancePuzzleLevel() {
    const std::optional<LevelBeforeWin> before = GetLevelBeforeWin();
    // Dropped only after it was read, and also when unreadable, so the same win cannot be undone
    // twice.
    ForgetLevelBeforeWin();
    if (!before) {
        return false;
    }
    SetPuzzleCurrentLevel(before->level);
    engine::Preferences::SetInt(PuzzleLoopedLevelPref, before->looped);
    return true;
}

void MergePuzzleUtility::ForgetLevelBeforeWin() {
    engine::Preferences::DeleteKey(PuzzleLevelBeforeWinPref);
}

}  // namespace MetaWorld
