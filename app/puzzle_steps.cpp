/*
 * Lets a script play and inspect the puzzle levels and the way between them and the farm.
 * AddPuzzleSteps registers two kinds of entry: steps, which act on the game through taps, scene
 * switches and level exits, and print topics, which read the live controllers and write plain
 * lines. Most level topics first ask FindLevel, which supplies the error when the active scene has
 * no level. Scene switches and level exits both end in RunUntilSwitched, so the next step of the
 * script meets a scene that has settled.
 */
#include "app/puzzle_steps.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/farm_steps.h"
#include "app/screen_buttons.h"
#include "app/script_runner.h"
#include "engine/core/world.h"
#include "engine/scenes/async_operation.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "farm_map/puzzle_handoff/ui_name_level.h"
#include "farm_map/services/map_facade.h"
#include "foundation/kit/persistable_so.h"
#include "foundation/scenes/scene_loader.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/lives/lives_database.h"
#include "puzzle/pieces/pieces_on_board.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/tutorial/step_controller.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "puzzle/tutorial/ui_step_controller.h"
#include "puzzle/ui/effects.h"
#include "puzzle/ui/switcher_animator.h"
#include "puzzle/ui/ui_bttn_buster.h"
#include "puzzle/ui/ui_busters_panel.h"
#include "puzzle/ui/ui_info_next_car.h"
#include "puzzle/ui/ui_panel.h"
#include "puzzle/ui/ui_side_panel.h"

namespace app {
namespace {

using Prototype::SceneLoaderCore::Helpers::SceneLoader;

constexpr int kMaxSwitchFrames = 600;  // 10 s

// The running level, or null with the reason.
InGame::LevelController* FindLevel(std::string& error) {
    InGame::LevelController* level = InGame::LevelController::Instance();
    if (level == nullptr) {
        error = "the scene '" + engine::SceneManager::GetActiveSceneName() + "' has no puzzle level";
    }
    return level;
}

// Runs frames until the scene switch is over: the loader has nothing running or waiting (or, without
// a loader, the direct load is done) and a farm it landed on has its items back.
bool RunUntilSwitched(ScriptRunner& runner, const std::shared_ptr<engine::AsyncOperation>& load,
                      std::string& error) {
    // The state is tested before a frame is run, so a switch that is already over costs no frame.
    for (int i = 0; i < kMaxSwitchFrames && !runner.hasQuit(); ++i) {
        const SceneLoader* loader = SceneLoader::Instance();
        // With a loader, its idleness alone decides and the load passed in is ignored. Without
        // one, a null load counts as done, so a caller that has no operation to pass must run the
        // frames of the switch itself.
        const bool switched = loader != nullptr ? loader->IsIdle() : (load == nullptr || load->isDone());
        if (switched && FarmIsRestored()) {
            return true;
        }
        runner.RunFrames(1);
    }
    // A quit during the switch is no failure of the step; the loop just has nothing more to wait
    // for.
    if (runner.hasQuit()) {
        return true;
    }
    error = "the switch to the scene did not end within " + std::to_string(kMaxSwitchFrames) + " frames";
    return false;
}

bool SwitchScene(ScriptRunner& runner, ScriptRunner::Args args, std::string& error) {
    if (args.size() != 1) {
        error = "usage: scene NAME";
        return false;
    }
    const std::string& name = args[0];
    // Checked before the save and the switch, so that a mistyped name changes nothing.
    if (!engine::SceneManager::HasScene(name)) {
        error = "the game has no scene '" + name + "'";
        return false;
    }
    // As before a puzzle level: what was played on the farm is saved before the farm goes.
    if (MetaWorld::Services::IMapFacade* farm = MetaWorld::Services::MapFacade::Installed()) {
        (void)farm->SaveGame();
    }
    // Stays null when the loader takes the switch. RunUntilSwitched then watches the loader, and
    // otherwise this operation.
    std::shared_ptr<engine::AsyncOperation> load;
    if (SceneLoader* loader = SceneLoader::Instance()) {
        (void)loader->SwitchToScene(name);
    } else if ((load = engine::SceneManager::LoadSceneAsync(name)) == nullptr) {
        error = "the scene '" + name + "' did not load";
        return false;
    }
    return RunUntilSwitched(runner, load, error);
}

// Leaves the level through the game controller's own exits, one for each name in the usage text,
// then waits as SwitchScene does. The names are compared exactly, so "restart" is refused.
bool ExitLevel(ScriptRunner& runner, ScriptRunner::Args args, std::string& error) {
    constexpr const char* kUsage = "usage: level-exit Restart|MainMenu|Levels|MergeMainScene";
    InGame::GameController* game = InGame::GameController::Instance();
    if (args.size() != 1) {
        error = kUsage;
        return false;
    }
    if (game == nullptr) {
        error = "the scene '" + engine::SceneManager::GetActiveSceneName() + "' has no puzzle level";
        return false;
    }
    const std::string& exit = args[0];
    if (exit == "Restart") {
        game->Restart();
    } else if (exit == "MainMenu") {
        game->MainMenu();
    } else if (exit == "Levels") {
        game->Levels();
    } else if (exit == "MergeMainScene") {
        game->MergeMainScene();
    } else {
        error = "'" + exit + "' is no exit of the level; " + kUsage;
        return false;
    }
    // The exits hand back no operation to wait on. Without a loader RunUntilSwitched would take
    // the null load below as done at once, before the switch had run.
    if (SceneLoader::Instance() == nullptr) {
        runner.RunFrames(2);  // a direct load is done in the second frame
    }
    return RunUntilSwitched(runner, nullptr, error);
}

bool TapBoard(ScriptRunner& runner, ScriptRunner::Args args, std::string& error) {
    int p[2];
    // The numbers are parsed first, so a malformed step reports its usage even in a scene without
    // a level. Either call fills the error itself.
    if (!ScriptRunner::ParseWholeNumbers(args, p, "tap-board X Y", error) || FindLevel(error) == nullptr) {
        return false;
    }
    const InGame::TileManager* tiles = InGame::TileManager::Instance();
    // A cell outside the grid and a missing tile manager both end as a null tile and share the
    // message below. It names the grid's size, so that the script's writer can see the range.
    const InGame::TileController* tile = tiles != nullptr ? tiles->GetTile({p[0], p[1]}) : nullptr;
    if (tile == nullptr) {
        const InGame::Size grid = tiles != nullptr ? tiles->gridSize() : InGame::Size{};
        error = "the puzzle grid (" + std::to_string(grid.width) + " x " + std::to_string(grid.hight) +
                " cells with its ring) has no cell (" + std::to_string(p[0]) + ", " + std::to_string(p[1]) +
                ")";
        return false;
    }
    // The cell is turned into its tile's world position and tapped there, so the tap takes the
    // runner's route for world taps instead of calling the board directly.
    return runner.TapWorld(tile->transform().position(), false, error);
}

bool PrintLevel(std::ostream& out, std::string& error) {
    const InGame::LevelController* level = FindLevel(error);
    if (level == nullptr) {
        return false;
    }
    // Only the level controller is required here. Without a game controller the level prints as 0,
    // and without a counter controller the goal lines are left out.
    const InGame::GameController* game = InGame::GameController::Instance();
    out << "level " << (game != nullptr ? game->currentLevel : 0) << " moves " << level->countMoves << '\n';
    if (const InGame::CounterController* counters = InGame::CounterController::Instance()) {
        for (const InGame::TransportCounter& counter : counters->counters) {
            out << "goal " << InGame::ToString(counter.name) << ' ' << counter.count << '\n';
        }
    }
    return true;
}

bool PrintBoard(std::ostream& out, std::string& error) {
    if (FindLevel(error) == nullptr) {
        return false;
    }
    // One line per piece: type, cell x, cell y, direction. An empty board prints nothing and still
    // succeeds.
    for (const InGame::PieceOnBoard& piece : InGame::PiecesOnBoard()) {
        out << "piece " << InGame::ToString(piece.type) << ' ' << piece.cell.x << ' ' << piece.cell.y << ' '
            << InGame::ToString(piece.direction) << '\n';
    }
    return true;
}

bool PressButton(ScriptRunner& runner, ScriptRunner::Args args, std::string& error) {
    if (args.size() != 1) {
        error = "usage: press NAME";
        return false;
    }
    // The search covers the same reachable buttons that print buttons lists, so a hidden or
    // covered button is not found. When several share a name, the first one found is tapped.
    // Success means that the tap was sent to the button's screen point, not that the button has
    // acted on it.
    for (const ScreenButtons::Reachable& found : ScreenButtons::Find()) {
        if (found.button->gameObject().name() == args[0]) {
            runner.gestures().Tap(found.screen);
            return true;
        }
    }
    error = "no button '" + args[0] + "' can be pressed now (see print buttons)";
    return false;
}

bool PrintHud(std::ostream& out, std::string& error) {
    if (FindLevel(error) == nullptr) {
        return false;
    }
    const InGame::SpawnController* spawner = InGame::SpawnController::Instance();
    const InGame::GameController* game = InGame::GameController::Instance();
    // Whether the arrows take a shot now: not while a shot or a tick runs, nor once the game is over.
    const bool offered = spawner != nullptr && spawner->currentCar != InGame::TCars::None;
    const char* input = "ready";
    // The order of the tests decides what is reported when several hold. A game that is over while
    // IsSpawned is still set prints "over", not "busy", so a script can tell an ended level from
    // one that only needs more frames.
    if (game == nullptr) {
        input = "none";
    } else if (game->IsGameOver) {
        input = "over";
    } else if (game->IsSpawned || !offered) {
        input = "busy";
    }
    out << "moves-left " << InGame::UIInfoNextCar::CountMoves() << " current "
        << InGame::ToString(spawner != nullptr ? spawner->currentCar : InGame::TCars::None) << " next "
        << InGame::ToString(spawner != nullptr ? spawner->nextCar : InGame::TCars::None) << " input " << input
        << '\n';
    return true;
}

bool PrintLives(std::ostream& out, std::string& error) {
    // The store and its lives database are each tested, since either can be absent; both cases
    // give the same error.
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    Lives::LivesDatabase* lives = store != nullptr ? store->livesDatabase : nullptr;
    if (lives == nullptr) {
        error = "the game has no lives store yet (it comes with the farm)";
        return false;
    }
    const int count = lives->CurrentCountLives();
    out << "lives " << count << " max " << lives->maxCountLives << " next ";
    // No value means that no life is being waited for. With 3 of 5 lives and 120 seconds to go the
    // line reads "lives 3 max 5 next 120"; without a countdown it ends in "next full".
    if (const std::optional<int> seconds = lives->SecondsToNextLife()) {
        out << *seconds << '\n';
    } else {
        out << "full\n";
    }
    return true;
}

bool PrintPayback(std::ostream& out, std::string& /*error*/) {
    using MetaWorld::PuzzleToMeta::PuzzleVerifierCore;
    // Needs no level, as it reads the verifier's state and stored preferences, so it works on
    // either side of a switch. The second argument of GetInt stands in for a missing key. For
    // coins it is -1, which tells "never stored" from a stored 0.
    out << "state " << MetaWorld::PuzzleToMeta::ToString(PuzzleVerifierCore::GetLevelState()) << " level "
        << engine::Preferences::GetInt("CurrentLevel", 1) << " looped "
        << engine::Preferences::GetInt("puzzle_looped_level", 0) << " coins "
        << engine::Preferences::GetInt("Coins", -1) << '\n';
    return true;
}

bool PrintFarmLevel(std::ostream& out, std::string& error) {
    // Prints the text that the label holds, not the stored level number, so a script can check
    // what the player would read. A label object without a text component is reported like a
    // missing label.
    const MetaWorld::UINameLevel* label = engine::FindObjectOfType<MetaWorld::UINameLevel>();
    const engine::Text* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        error = "the scene '" + engine::SceneManager::GetActiveSceneName() + "' shows no puzzle level label";
        return false;
    }
    out << "farm-level " << text->text() << '\n';
    return true;
}

bool PrintNextCar(std::ostream& out, std::string& error) {
    if (FindLevel(error) == nullptr) {
        return false;
    }
    // The cars come from the panel's own fields, whereas PrintHud takes them from the spawner.
    // Comparing the two shows whether the panel has caught up with the rules.
    const auto* panel = engine::FindObjectOfType<InGame::UIInfoNextCar>();
    if (panel == nullptr) {
        error = "the level has no next-car panel";
        return false;
    }
    // A panel without a switcher animator counts as "ready", as nothing can be turning.
    const auto* switcher = panel->_switcherAnimator.Get();
    out << "next-car " << InGame::ToString(panel->currentCar) << ' ' << InGame::ToString(panel->nextCar)
        << " swap " << (switcher != nullptr && switcher->playing() ? "turning" : "ready");
    // The glow of a loaded booster, when one shows.
    const char* preview = "none";
    if (const auto* effects = engine::FindObjectOfType<InGame::Effects>()) {
        // The list pairs each printed name with its glow, and all three pointers must have one
        // type for the list to compile. No break follows a match, so the last active glow wins:
        // with TowTruck and Combine both active, "Combine" is printed.
        for (const auto& [name, glow] : {std::pair{"TowTruck", effects->TrowTruckPreview.Get()},
                                         std::pair{"MonsterTruck", effects->MonsterTruckPreview.Get()},
                                         std::pair{"Combine", effects->CombinePreview.Get()}}) {
            // activeInHierarchy also takes the parents into account, so a glow under an inactive
            // parent does not count.
            if (glow != nullptr && glow->gameObject().activeInHierarchy()) {
                preview = name;
            }
        }
    }
    out << " preview " << preview << '\n';
    return true;
}

bool PrintBoosters(std::ostream& out, std::string& error) {
    if (FindLevel(error) == nullptr) {
        return false;
    }
    const InGame::UIBustersPanel* bar = engine::FindObjectOfType<InGame::UIBustersPanel>();
    // A missing bar or an unset panel prints as "hidden" and is no error; the booster lines follow
    // either way.
    const engine::GameObject* shown = bar != nullptr ? bar->panel.Get() : nullptr;
    out << "boosters " << (shown != nullptr && shown->activeInHierarchy() ? "shown" : "hidden") << '\n';
    std::vector<InGame::UIBttnBuster*> buttons = engine::FindObjectsOfType<InGame::UIBttnBuster>(true);
    // Sorted by the booster's enum value, so that the output does not depend on the order in which
    // the objects were found.
    std::sort(
        buttons.begin(), buttons.end(),
        [](const InGame::UIBttnBuster* a, const InGame::UIBttnBuster* b) { return a->booster < b->booster; });
    for (const InGame::UIBttnBuster* button : buttons) {
        // The first matching state wins. A locked booster prints "locked" whatever its count, and
        // an active one prints "active" even with a count of 0; "disabled" is left for an
        // unlocked, inactive booster with none in stock.
        const char* state = "enabled";
        if (!button->IsUnlocked()) {
            state = "locked";
        } else if (button->isActivated) {
            state = "active";
        } else if (button->count == 0) {
            state = "disabled";
        }
        out << "booster " << MetaWorld::Services::ToString(button->booster) << ' ' << state << ' '
            << button->count << '\n';
    }
    return true;
}

bool PrintTutorial(std::ostream& out, std::string& error) {
    if (FindLevel(error) == nullptr) {
        return false;
    }
    const Puzzle::TutorialController* tutorial = engine::FindObjectOfType<Puzzle::TutorialController>();
    // A level without a tutorial is a normal answer, not a failure, so the script goes on.
    if (tutorial == nullptr) {
        out << "tutorial none\n";
        return true;
    }
    // The size is made an int so that the comparison stays signed. Against an unsigned size, a
    // step of -1 would convert to a huge number and print "tutorial done".
    const int count = static_cast<int>(tutorial->steps.size());
    if (tutorial->step >= count) {
        out << "tutorial done\n";
        return true;
    }
    // Steps are counted from 0 but printed from 1: step 0 of three prints "step 1 of 3". A step of
    // -1 prints "step 0 of 3" and then "waiting", because the index below is used only from 0 up.
    out << "tutorial step " << tutorial->step + 1 << " of " << count;
    const Puzzle::BaseStepController* step =
        tutorial->step >= 0 ? tutorial->steps[static_cast<std::size_t>(tutorial->step)].Get() : nullptr;
    if (step == nullptr || !step->isActivated) {
        out << " waiting\n";
        return true;
    }
    out << " shown";
    // The kind of step decides which details follow. An arrow step adds its cell only when it has
    // one, while a booster step always adds a name, "none" when its target is unset. Steps of
    // other kinds add neither.
    if (const auto* arrowStep = dynamic_cast<const Puzzle::StepController*>(step);
        arrowStep && arrowStep->arrowCell) {
        out << " arrow " << arrowStep->arrowCell->x << ' ' << arrowStep->arrowCell->y;
    }
    if (const auto* boosterStep = dynamic_cast<const Puzzle::UIStepController*>(step)) {
        const engine::GameObject* target = boosterStep->booster.Get();
        out << " booster " << (target != nullptr ? target->name() : std::string("none"));
    }
    const InGame::GameController* game = InGame::GameController::Instance();
    // This ending tells whether the tutorial flag of the game controller is set; without a
    // controller it reads "arrows all".
    out << (game != nullptr && game->IsTutorialActived ? " arrows its-own" : " arrows all") << '\n';
    return true;
}

bool PrintPanels(std::ostream& out, std::string& error) {
    if (FindLevel(error) == nullptr) {
        return false;
    }
    std::vector<std::string> open;
    for (const InGame::UIPanel* panel : engine::FindObjectsOfType<InGame::UIPanel>()) {
        const engine::GameObject* visible = panel->panel.Get();
        // The frames beside the board are not panels over it.
        if (visible != nullptr && visible->activeInHierarchy() &&
            dynamic_cast<const InGame::UISidePanel*>(panel) == nullptr) {
            open.push_back(panel->gameObject().name());
        }
    }
    // Sorted by name, so that the lines do not depend on the order in which the panels were found.
    std::sort(open.begin(), open.end());
    for (const std::string& name : open) {
        out << "panel " << name << '\n';
    }
    // This line is always printed, even with no panel open. It comes from UIPanel's own answer and
    // not from the list above, so the two can be compared.
    out << "board " << (InGame::UIPanel::IsShowing() ? "blocked" : "free") << '\n';
    return true;
}

}  // namespace

// Print topics are plain functions that get their stream from the runner. Steps that must run
// frames or tap need the runner itself and capture it by reference, so it has to outlive any call
// of them.
void AddPuzzleSteps(ScriptRunner& runner) {
    runner.SetPrintTopic("farm-level", PrintFarmLevel);
    runner.SetStep("press", [&runner](ScriptRunner::Args args, std::string& error) {
        return PressButton(runner, args, error);
    });
    runner.SetPrintTopic("hud", PrintHud);
    runner.SetPrintTopic("lives", PrintLives);
    runner.SetPrintTopic("payback", PrintPayback);
    runner.SetStep("scene", [&runner](ScriptRunner::Args args, std::string& error) {
        return SwitchScene(runner, args, error);
    });
    runner.SetStep("level-exit", [&runner](ScriptRunner::Args args, std::string& error) {
        return ExitLevel(runner, args, error);
    });
    runner.SetStep("tap-board", [&runner](ScriptRunner::Args args, std::string& error) {
        return TapBoard(runner, args, error);
    });
    // Debug: the puzzle scene plays that level file from now on (a level under test).
    runner.SetStep("level-file", [](ScriptRunner::Args args, std::string& error) {
        if (args.size() != 1) {
            error = "usage: level-file FILE";
            return false;
        }
        const std::filesystem::path file{std::string(args[0])};
        // With an error code passed in, is_regular_file returns false for a missing or unreadable
        // path instead of throwing, so the script gets a message. A folder is refused too.
        std::error_code failed;
        if (!std::filesystem::is_regular_file(file, failed)) {
            error = "level-file: '" + file.string() + "' is no file";
            return false;
        }
        // Only the path is handed over. This step starts no level, so a script follows it with a
        // step that does, such as scene or level-exit Restart.
        InGame::GameController::SetLevelFile(file);
        return true;
    });
    runner.SetPrintTopic("level", PrintLevel);
    runner.SetPrintTopic("board", PrintBoard);
    runner.SetPrintTopic("boosters", PrintBoosters);
    runner.SetPrintTopic("next-car", PrintNextCar);
    runner.SetPrintTopic("tutorial", PrintTutorial);
    runner.SetPrintTopic("panels", PrintPanels);
}

}  // namespace app
