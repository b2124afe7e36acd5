/*
 * Writes the level's crystal count into the text once, at start; a later change is not followed.
 */
#include "puzzle/ui/ui_crystals.h"

#include <string>

#include "puzzle/rules/level_controller.h"

namespace InGame {

void UICrystals::Start() {
    const LevelController* level = LevelController::Instance();
    if (engine::Text* text = _text.Get(); text != nullptr && level != nullptr) {
        text->SetText(std::to_string(level->crystals));
    }
}

}  // namespace InGame
