/*
 * Takes the level number from the object's name, shows it on the label and stores it before
 * switching to the level scene.
 */
#include "puzzle/ui/bttn_level.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "puzzle/rules/game_controller.h"

namespace InGame {

void BttnLevel::Awake() {
    const std::string& name = gameObject().name();
    int parsed = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // from_chars stops at the first non-digit without an error, so the end is checked too: "12"
    // gives 12, "12a" gives 0.
    level = error == std::errc() && end == name.data() + name.size() ? parsed : 0;
    if (engine::Text* label = gameObject().GetComponentInChildren<engine::Text>()) {
        label->SetText(std::to_string(level));
    }
}

void BttnLevel::StartLevel() {
    engine::Preferences::SetInt("CurrentLevel", level);
    (void)engine::Preferences::Save();
    GameController::SwitchScene(GameController::kLevelScene);
}

}  // namespace InGame
