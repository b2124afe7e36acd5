#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"

#include "engine/storage/preferences.h"

namespace MetaWorld {

int MergePuzzleUtility::GetPuzzleCurrentLevel() {
    return engine::Preferences::GetInt("CurrentLevel", 1);
}

}  // namespace MetaWorld
