/*
 * Turns the level's name into display text when a level becomes active; a name without the
 * "Level_" prefix is shown unchanged.
 */
#include "puzzle/ui/ui_level_name.h"

#include "puzzle/rules/level_controller.h"

namespace InGame {

std::string UILevelName::Shown(const std::string& levelName) {
    constexpr std::string_view kPrefix = "Level_";
    if (!levelName.starts_with(kPrefix)) {
        return levelName;
    }
    std::string number = levelName.substr(kPrefix.size());
    // For "000" the search finds no other digit, so size - 1 caps the cut and one zero stays.
    number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    return "Level " + number;
}

void UILevelName::OnEnable() {
    onActive_ = LevelController::OnActive().Subscribe([this](const std::string& levelName) {
        if (engine::Text* text = field.Get()) {
            text->SetText(Shown(levelName));
        }
    });
}

void UILevelName::OnDisable() {
    onActive_.Reset();
}

}  // namespace InGame
