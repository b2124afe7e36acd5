/*
 * Keeps the level typed into a text field and starts it on request. A change of the field runs
 * ChangeSelectLevel, which updates selectLevel only from valid text, and StartLevel stores that
 * number and loads the level scene.
 */
#include "puzzle/ui/level_select.h"

#include <charconv>
#include <string>

#include "engine/platform/log.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "puzzle/rules/game_controller.h"

namespace InGame {

void LevelSelect::OnEnable() {
    if (engine::InputField* field = txt.Get()) {
        onChanged_ = field->onValueChanged().Subscribe([this](const std::string&) { ChangeSelectLevel(); });
    }
}

void LevelSelect::OnDisable() {
    onChanged_.Reset();
}

void LevelSelect::ChangeSelectLevel() {
    const engine::InputField* field = txt.Get();
    if (field == nullptr) {
        return;
    }
    const std::string& text = field->text();
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: "7" selects 7, while "7x" stops before the x and keeps the
    // former level.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("'" + text + "' is no level number; the picker keeps level " +
                             std::to_string(selectLevel));
        return;
    }
    selectLevel = parsed;
}

void LevelSelect::StartLevel() {
    engine::Preferences::SetInt("CurrentLevel", selectLevel);
    (void)engine::Preferences::Save();
    // CurrentLevel is already stored by now, so it keeps the new number even when the scene is not
    // found.
    if (engine::SceneManager::LoadSceneAsync(GameController::kLevelScene) == nullptr) {
        engine::Log::Error(std::string("No scene named ") + GameController::kLevelScene);
    }
}

void LevelSelect::OpenAllBoosters() {
    GameController::OpenAllBoosters();
}

}  // namespace InGame
