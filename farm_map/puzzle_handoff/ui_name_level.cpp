/*
 * Writes the current puzzle level label once, at Start, into the Text that Awake found on the same
 * object, if any.
 */
#include "farm_map/puzzle_handoff/ui_name_level.h"

#include <string>

#include "engine/core/game_object.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"

namespace MetaWorld {

void UINameLevel::Awake() {
    field = gameObject().GetComponent<engine::Text>();
}

void UINameLevel::Start() {
    if (field) {
        field->SetText(std::to_string(MergePuzzleUtility::GetPuzzleCurrentLevelLabel()));
    }
}

}  // namespace MetaWorld
