/*
 * Carries one level from scene start to exit. Awake picks the level, builds it and sends the start
 * event, or leaves for the farm when the build is refused; Start then sets the flags for the wait
 * before play. During play GameOver only records the result, and a later CheckGameOver shows the
 * panel, sends the analytics and raises the end event. The exits switch scenes, most of them after
 * spending a life. The instance, the level file and the events are held per world.
 */
#include "puzzle/rules/game_controller.h"

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "farm_map/services/boosters.h"
#include "farm_map/services/tutorial_progress.h"
#include "foundation/analytics/events.h"
#include "foundation/kit/persistable_so.h"
#include "foundation/scenes/scene_loader.h"
#include "puzzle/levels/level_builder.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_validator.h"
#include "puzzle/lives/lives_database.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

using MetaWorld::Services::PanelsNames;
using MetaWorld::Services::PuzzleGameEvents;

// Held per world and not in the component, so the chosen file is still in place after Restart
// loads the level scene again.
std::filesystem::path& GameController::levelFile() {
    static engine::PerWorld<std::filesystem::path> file;
    return *file;
}

engine::Ref<GameController>& GameController::instance() {
    static engine::PerWorld<engine::Ref<GameController>> ref;
    return *ref;
}
engine::Event<>& GameController::onEndGame() {
    static engine::PerWorld<engine::Event<>> event("GameController.OnEndGame");
    return *event;
}
engine::Event<>& GameController::onTick() {
    static engine::PerWorld<engine::Event<>> event("GameController.OnTick");
    return *event;
}
engine::Event<>& GameController::onContinue() {
    static engine::PerWorld<engine::Event<>> event("GameController.OnContinue");
    return *event;
}

void GameController::Awake() {
    instance() = this;
    currentLevel = MetaWorld::MergePuzzleUtility::GetPuzzleCurrentLevel();
    // A static scene skips loading and validation altogether, and level keeps the value it had.
    if (!isStatic) {
        level = ActivateLevel();
        // Returning here keeps the level-start event from being sent for a level that was never
        // built.
        if (!level) {
            SwitchScene(kFarmScene);
            return;
        }
    }
    Analytics::Events::LevelStart(currentLevel);
    if (isOpenAllBoosters) {
        OpenAllBoosters();
    }
}

void GameController::Start() {
    IsGameOver = false;
    // Input stays locked after the level is built; StartGame clears this flag when play begins.
    IsSpawned = true;
    // Only the presence of the time key counts here; its value is not read.
    if (MetaWorld::Services::TutorialProgress::IsTutorialComplete() &&
        engine::Preferences::HasKey("TimeStartLocalOvergrowth")) {
        engine::Preferences::SetInt("CanSpawnLocalOvergrowth", 1);
        (void)engine::Preferences::Save();
    }
}

engine::Ref<engine::GameObject> GameController::ActivateLevel() {
    const bool fromFile = !levelFile().empty();
    // Level numbers start at 1 and the list at 0: with 50 files, 1 to 50 pass and level 1 reads
    // levels[0]. A file set through SetLevelFile skips the test because it does not use the
    // number.
    if (!fromFile && (currentLevel < 1 || currentLevel > static_cast<int>(levels.size()))) {
        engine::Log::Error(LevelFile::AssetOf(currentLevel) + ".json: level " + std::to_string(currentLevel) +
                           " (\"CurrentLevel\") is not among the " + std::to_string(levels.size()) +
                           " level files; back to the farm");
        return nullptr;
    }
    // This name serves the error messages only; LevelFile::Load gets the list entry without
    // ".json".
    const std::string file =
        fromFile ? levelFile().string() : levels[static_cast<std::size_t>(currentLevel - 1)] + ".json";
    std::vector<LevelError> errors;
    std::optional<LevelData> data =
        fromFile ? LevelFile::LoadFile(levelFile(), errors)
                 : LevelFile::Load(levels[static_cast<std::size_t>(currentLevel - 1)], errors);
    // Loading, validating and building share one error list. Validate replaces what loading left
    // in it, Build runs only if it is then empty, and the failure path below logs whatever
    // remains.
    if (data) {
        errors = LevelValidator::Validate(*data);
    }
    engine::Ref<engine::GameObject> built;
    if (data && errors.empty()) {
        built = LevelBuilder::Build(*data, &gameObject(), errors);
    }
    if (!built) {
        for (const LevelError& error : errors) {
            engine::Log::Error(Describe(file, error));
        }
        engine::Log::Error("Level " + std::to_string(currentLevel) + " is refused; back to the farm");
        return nullptr;
    }
    built->SetActive(true);
    return built;
}

// --- Play

void GameController::StartGame() {
    IsSpawned = false;
    PuzzleGameEvents::RaiseStartGame();
}

void GameController::Continue(int moves) {
    // Listeners of OnContinue run before IsGameOver is cleared, so after a lost game they still
    // see it set. The moves are handed over last, once StartGame has raised its own event.
    onContinue().Raise();
    IsGameOver = false;
    StartGame();
    if (LevelController* levelController = LevelController::Instance()) {
        levelController->Continue(moves);
    }
}

void GameController::GameOver(GameOverResult result) {
    engine::Log::Info("GameOver: " + ToString(result));
    IsGameOver = true;
    gameOverResult = result;
}

void GameController::CheckGameOver() {
    // The flag is not cleared here, so each further call before Continue would show the panel and
    // send the analytics event again.
    if (!IsGameOver) {
        return;
    }
    // Any result other than Win, None included, is handled as a loss.
    const bool won = gameOverResult == GameOverResult::Win;
    PuzzleGameEvents::RaiseShowPanel(won ? PanelsNames::Win : PanelsNames::Lose);
    if (won) {
        Analytics::Events::LevelWin(currentLevel);
    } else {
        Analytics::Events::LevelLose(currentLevel);
    }
    onEndGame().Raise();
}

void GameController::Tick() {
    onTick().Raise();
}

void GameController::Settings() {
    PuzzleGameEvents::RaiseShowPanel(PanelsNames::Settings);
}

// --- Exits

void GameController::Restart() {
    SpendLife();
    SwitchScene(kLevelScene);
}

void GameController::MainMenu() {
    SpendLife();
    SwitchScene(kMenuScene);
}

void GameController::Levels() {
    SwitchScene(kMenuScene);
}

void GameController::MergeMainScene() {
    SpendLife();
    Analytics::Events::LevelLose(currentLevel);
    SwitchScene(kFarmScene);
}

void GameController::SpendLife() {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    // Both the store and its lives database may be absent; the exit then goes ahead and costs
    // nothing.
    if (store == nullptr || store->livesDatabase == nullptr) {
        engine::Log::Info("No lives store: leaving the level spends no life");
        return;
    }
    store->livesDatabase->SpendLives(1);
}

void GameController::SwitchScene(const std::string& scene) {
    using Prototype::SceneLoaderCore::Helpers::SceneLoader;
    // The scene loader takes precedence and its result is ignored. Only the direct load below
    // reports a failure, taking a null return to mean that the scene does not exist.
    if (SceneLoader* loader = SceneLoader::Instance()) {
        (void)loader->SwitchToScene(scene);
        return;
    }
    if (engine::SceneManager::LoadSceneAsync(scene) == nullptr) {
        engine::Log::Error("No scene named " + scene);
    }
}

void GameController::OpenAllBoosters() {
    using MetaWorld::Services::Boosters;
    for (const Boosters booster :
         {Boosters::Combine, Boosters::Four, Boosters::TowTruck, Boosters::MonsterTruck}) {
        const std::string name(MetaWorld::Services::ToString(booster));
        // Replaces the stock instead of adding to it. With the open flag at 1,
        // BoosterManager::Change later returns early and leaves the 900 alone. The key prefixes
        // repeat those in BoosterData::StockKey and OpenKey, so they have to change together.
        engine::Preferences::SetInt("Booster_" + name, 900);
        engine::Preferences::SetInt("isOpenBooster_" + name, 1);
    }
    (void)engine::Preferences::Save();
}

}  // namespace InGame
