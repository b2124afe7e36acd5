#pragma once

#include <filesystem>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "farm_map/services/puzzle_game_events.h"
#include "puzzle/rules/game_over_result.h"

namespace InGame {

// The root of the play of one level in "SampleScene": it builds and activates the level that
// "CurrentLevel" names, holds the flags that gate input (a shot or tick in progress, a tutorial
// running, the game over), raises the signals through which play starts, continues, ends and asks
// for panels, and carries out the exits from the level. The board, the tick and the spawner decide
// when the level is won or lost.
//
// A level whose file is missing or refused by the level validator is not played: every error is
// logged (naming the file, the field and the cell) and the game goes back to the farm.
class GameController final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -200;  // the level is built before anything reads it
    static constexpr const char* kFarmScene = "MergeMainScene";
    static constexpr const char* kLevelScene = "SampleScene";
    static constexpr const char* kMenuScene = "MainMenu";

    // The controller of the running level scene; null when none.
    [[nodiscard]] static GameController* Instance() { return instance().Get(); }

    // --- Play
    // IsSpawned = false, then OnStartGame. When the goal preview closes, and by Continue.
    void StartGame();
    // After bought moves: OnContinue, IsGameOver cleared, StartGame, and the level's moves = `moves`.
    void Continue(int moves);
    // Logs "GameOver: {result}", sets IsGameOver and stores the result; shows nothing.
    void GameOver(GameOverResult result);
    // Nothing unless IsGameOver. Otherwise OnShowPanel(Win or Lose), the analytics win or lose
    // event, then OnEndGame.
    void CheckGameOver();
    // A debug tick of the board: OnTick.
    void Tick();
    // OnShowPanel(Settings).
    void Settings();

    // --- Exits (buttons). Three of them cost a life, which the lives store takes when there is one.
    // The same level again (a life).
    void Restart();
    // The puzzle menu (a life).
    void MainMenu();
    // The puzzle menu, free.
    void Levels();
    // Back to the farm (a life), with the analytics lose event.
    void MergeMainScene();

    // One life from the lives store; nothing, logged, without one.
    static void SpendLife();
    // Through the scene loader, or directly without one.
    static void SwitchScene(const std::string& scene);

    // Debug: every booster unlocked with 900 in stock ("Booster_" and "isOpenBooster_" + name).
    static void OpenAllBoosters();
    // Debug: the puzzle scene plays this level file, in place of the level "CurrentLevel" names,
    // until the world ends; an empty path goes back to the game's levels.
    static void SetLevelFile(std::filesystem::path file) { levelFile() = std::move(file); }
    [[nodiscard]] static const std::filesystem::path& LevelFileInPlay() { return levelFile(); }

    // --- Signals (raised synchronously). OnStartGame and OnShowPanel reach the farm's hand-off too.
    [[nodiscard]] static engine::EventView<> OnStartGame() {
        return MetaWorld::Services::PuzzleGameEvents::OnStartGame();
    }
    [[nodiscard]] static engine::EventView<MetaWorld::Services::PanelsNames> OnShowPanel() {
        return MetaWorld::Services::PuzzleGameEvents::OnShowPanel();
    }
    // After the end panel was asked for and the analytics event sent.
    [[nodiscard]] static engine::EventView<> OnEndGame() { return onEndGame().View(); }
    // A debug tick: the level's LevelController ticks.
    [[nodiscard]] static engine::EventView<> OnTick() { return onTick().View(); }
    [[nodiscard]] static engine::EventView<> OnContinue() { return onContinue().View(); }

    // --- Scene data
    std::vector<std::string> levels;  // the level files by number: levels[n - 1] is level n
    bool isStatic = false;            // the scene already shows its level: none is built
    bool isOpenAllBoosters = false;   // debug: OpenAllBoosters at creation

    // --- State
    GameOverResult gameOverResult = GameOverResult::None;
    bool IsSpawned = true;           // a shot or a tick runs; arrows and boosters refuse input
    bool IsTutorialActived = false;  // an in-level tutorial runs
    bool IsGameOver = false;
    int currentLevel = 1;                   // "CurrentLevel" read at creation
    engine::Ref<engine::GameObject> level;  // the running level's object; null when refused

  private:
    // Reads the level number, builds and activates its level (or leaves for the farm), sends the
    // level-start event.
    void Awake() override;
    void Start() override;

    // Builds the level's object from its file; null, with every error logged, when refused.
    [[nodiscard]] engine::Ref<engine::GameObject> ActivateLevel();

    static engine::Ref<GameController>& instance();
    static std::filesystem::path& levelFile();
    static engine::Event<>& onEndGame();
    static engine::Event<>& onTick();
    static engine::Event<>& onContinue();
};

}  // namespace InGame
