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
    return std::max(GetPuzzleCurrentLevel(), engine::Preferences::GetInt(PuzzleLoopedLevelPref, 0));
}

void MergePuzzleUtility::AdvancePuzzleLevel() {
    const LevelBeforeWin before{GetPuzzleCurrentLevel(),
                                engine::Preferences::GetInt(PuzzleLoopedLevelPref, 0)};
    engine::Preferences::SetString(PuzzleLevelBeforeWinPref, engine::ToJson(before));
    const int next = before.level + 1;
    if (next > LastLevel) {
        SetPuzzleCurrentLevel(LoopRestartLevel);
        engine::Preferences::SetInt(PuzzleLoopedLevelPref, before.looped + 1);
    } else {
        SetPuzzleCurrentLevel(next);
    }
}

std::optional<MergePuzzleUtility::LevelBeforeWin> MergePuzzleUtility::GetLevelBeforeWin() {
    const std::string text = engine::Preferences::GetString(PuzzleLevelBeforeWinPref);
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<LevelBeforeWin> before = engine::FromJson<LevelBeforeWin>(text);
    if (!before) {
        engine::Log::Error("The puzzle level before the last win is unreadable: " + text);
    }
    return before;
}

bool MergePuzzleUtility::UndoAdvancePuzzleLevel() {
    const std::optional<LevelBeforeWin> before = GetLevelBeforeWin();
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
