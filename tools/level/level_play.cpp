/*
 * Plays one level in a headless engine world using the game's own components, and reports the
 * board as a PlayState. Play makes a new world, builds the level in it and taps the asked arrows
 * one by one; Settle steps the world until the next shot can be fired, and Observe then reads
 * goals, pieces and open arrows. The controllers are reached through their Instance() calls, so
 * these readings make sense only while the world of the current play is alive. Ending a play
 * destroys that world, and only the returned state outlives it.
 */
#include "tools/level/level_play.h"

#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/crypto_random.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/levels/level_builder.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/pieces/pieces_on_board.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "puzzle/ui/ui_info_next_car.h"
#include "scenes/merge_main_scene.h"
#include "scenes/templates/puzzle_templates.h"

namespace hayloft::level_tool {
namespace {

// mkdtemp writes the chosen name over the X's in the buffer, so pattern holds the real folder name
// afterwards. On failure the path is empty, which the destructor takes as nothing to remove.
std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hayloft-level-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// What the level's goal class still counts: the special goals once the level is special, the others
// before (as the spawner's goal check reads them).
int GoalsLeft() {
    const InGame::CounterController* counters = InGame::CounterController::Instance();
    if (counters == nullptr) {
        return 0;
    }
    // Only one class is summed: with 3 left on ordinary counters and 2 on special ones the result
    // is 3 before the switch and 2 after it. Counts from either side of the switch therefore do
    // not measure the same thing.
    const bool special = InGame::CounterController::GetIsSpecial();
    int left = 0;
    for (const InGame::TransportCounter& counter : counters->counters) {
        if (InGame::CounterController::CheckIsSpecial(counter.name) == special) {
            left += counter.count;
        }
    }
    return left;
}

// What still stands between the cars and the goals: a lock, cloud, tarpaulin, smog, tyre fence or
// broken car; the pieces that stay for good (blocks, signs, grass, barriers) count nothing.
bool IsObstacle(InGame::TCars type) {
    switch (type) {
        case InGame::TCars::Blockade:
        case InGame::TCars::Tarpaliun:
        case InGame::TCars::SleepCloud:
        case InGame::TCars::Smog:
        case InGame::TCars::Tire:
        case InGame::TCars::BrokenCar:
            return true;
        // A type added to the enum counts as no obstacle until it is listed above.
        default:
            return false;
    }
}

}  // namespace

const char* ToString(PlayOutcome outcome) {
    switch (outcome) {
        case PlayOutcome::Open:
            return "open";
        case PlayOutcome::Won:
            return "won";
        case PlayOutcome::Lost:
            return "lost";
        case PlayOutcome::Unsettled:
            return "unsettled";
        case PlayOutcome::Refused:
            return "refused";
    }
    // Reached only by a value outside the enumerators. Having no default in the switch lets the
    // compiler warn when a new outcome lacks its word.
    return "?";
}

// The folder is made once here and serves the world of each play.
LevelPlay::LevelPlay(InGame::LevelData level) : level_(std::move(level)), folder_(MakeFolder()) {}

// The world goes before the folder it was given. The error_code form reports a failed removal
// through ec rather than by an exception, which must not leave a destructor.
LevelPlay::~LevelPlay() {
    world_.reset();
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

PlayState LevelPlay::Play(std::uint32_t seed, const std::vector<std::size_t>& shots) {
    // A world of its own for every play: nothing of the last play is left, and the draws of the seed
    // start afresh.
    engine::WorldOptions options;
    options.dataFolder = folder_;
    // Time stands still at a set moment and both random sources start from the seed, so the same
    // seed and shots can be played again with the same result.
    options.clock = std::make_unique<engine::FixedClock>(engine::MakeLocalDateTime(2026, 1, 15, 12, 0, 0));
    options.cryptoSource = std::make_unique<engine::SeededByteSource>(seed);
    options.randomSeed = seed;
    options.headless = true;
    // Lifts the limit on frame length, so that a frame of kFrameSeconds counts in full.
    options.maxFrameTime = std::numeric_limits<double>::infinity();
    world_ = std::make_unique<engine::World>(std::move(options));
    // The world lives for this play only, so that plays of two levels may take turns.
    struct EndOfPlay {
        std::unique_ptr<engine::World>& world;
        // Runs on every return below. Return values are made before it, so Observe still reads a
        // living world, and the locals declared later, such as the subscription and the built
        // level, are destroyed first.
        ~EndOfPlay() { world.reset(); }
    } endOfPlay{world_};
    // One fixed step a frame: the puzzle has no use for more.
    engine::Time::SetFixedDeltaTime(static_cast<float>(kFrameSeconds));

    scenes::SetSortingLayers();
    scenes::RegisterPuzzleTemplates();
    // The puzzle scene's play, without its camera and interface: the level's controller, the spawner,
    // the moves counter, and the start of the game when the goal preview is asked for.
    engine::GameObject* root = engine::GameObject::Create("GameController");
    root->AddComponent<InGame::GameController>()->isStatic = true;
    root->AddComponent<InGame::SpawnController>();
    root->AddComponent<InGame::UIInfoNextCar>();
    // No goal preview: the game starts as soon as the level asks for one.
    const engine::Subscription startAtPreview =
        InGame::LevelController::OnShowPanel().Subscribe([](MetaWorld::Services::PanelsNames panel) {
            // Subscribed before the level is built and switched on, so a preview asked for during
            // either step is heard. The controller is looked up when the event arrives.
            InGame::GameController* game = InGame::GameController::Instance();
            if (panel == MetaWorld::Services::PanelsNames::PreviewTask && game != nullptr) {
                game->StartGame();
            }
        });
    std::vector<InGame::LevelError> errors;
    const engine::Ref<engine::GameObject> built = InGame::LevelBuilder::Build(level_, root, errors);
    if (!built) {
        PlayState refused;
        refused.outcome = PlayOutcome::Refused;
        // Only the first error is passed on; shots stays 0 as nothing was fired.
        refused.failedShot = errors.empty() ? "the level cannot be built" : errors.front().message;
        return refused;
    }
    built->SetActive(true);

    // A shot's index is used both here and in level_.arrows, so the walk has to meet the arrows in
    // the order of the level's list; otherwise the messages would name the wrong cell.
    std::vector<InGame::ArrowController*> arrows;
    world_->ForEachComponent<InGame::ArrowController>(
        [&](InGame::ArrowController& arrow) { arrows.push_back(&arrow); });
    // The first car must be on offer before any tap, so the start gets its own wait, with the same
    // number of frames as a shot.
    if (!Settle()) {
        PlayState state = Observe(0);
        state.outcome = PlayOutcome::Unsettled;
        state.failedShot = "the level's start";
        return state;
    }
    int fired = 0;
    for (const std::size_t index : shots) {
        InGame::GameController* game = InGame::GameController::Instance();
        // Shots after the end are left unfired: with three asked and a win on the second, the
        // state says Won with shots at 2.
        if (game == nullptr || game->IsGameOver) {
            return Observe(fired);
        }
        if (index >= arrows.size()) {
            PlayState now = Observe(fired);
            now.outcome = PlayOutcome::Refused;
            // Shots are numbered from 1 and fired has not yet counted this one. Index 30 on a
            // level with 20 arrows, as the first shot, gives "shot 1: no arrow 30".
            now.failedShot = "shot " + std::to_string(fired + 1) + ": no arrow " + std::to_string(index);
            return now;
        }
        arrows[index]->OnTap();
        // Settle returned with IsSpawned false, so if it is true now, this tap has sent a car. If
        // it is still false the arrow refused, and the shot is not counted.
        if (!game->IsSpawned) {
            PlayState now = Observe(fired);
            now.outcome = PlayOutcome::Refused;
            now.failedShot = "shot " + std::to_string(fired + 1) + ": the arrow at " +
                             InGame::ToString(level_.arrows[index].cell) + " takes no shot";
            return now;
        }
        // Counted before the wait, so a board that never settles after the first shot is reported
        // as shot 1.
        ++fired;
        if (!Settle()) {
            PlayState state = Observe(fired);
            state.outcome = PlayOutcome::Unsettled;
            state.failedShot =
                "shot " + std::to_string(fired) + " from " + InGame::ToString(level_.arrows[index].cell);
            return state;
        }
    }
    // With no shots asked for, this is the state of the settled start.
    return Observe(fired);
}

// Looks before it steps, so a board that is already settled costs no frame. Otherwise it runs up
// to kFramesPerShot steps of a second each, 400 seconds of game time.
bool LevelPlay::Settle() {
    for (int frame = 0; frame < kFramesPerShot; ++frame) {
        const InGame::GameController* game = InGame::GameController::Instance();
        const InGame::SpawnController* spawner = InGame::SpawnController::Instance();
        // Nothing may be in flight, and either the game is over or a car is on offer. A finished
        // game need not offer another car, so waiting for one there could use up all the frames.
        // While a controller does not exist yet, the wait goes on.
        if (game != nullptr && spawner != nullptr && !game->IsSpawned &&
            (game->IsGameOver || spawner->currentCar != InGame::TCars::None)) {
            return true;
        }
        world_->Step(kFrameSeconds);
        ++frames_;
    }
    return false;
}

// Reads without stepping the world. It sets only Open, Won or Lost; Play writes Unsettled and
// Refused over that afterwards.
PlayState LevelPlay::Observe(int shots) const {
    PlayState state;
    state.shots = shots;
    state.goalsLeft = GoalsLeft();
    const InGame::GameController* game = InGame::GameController::Instance();
    if (game != nullptr && game->IsGameOver) {
        state.outcome =
            game->gameOverResult == InGame::GameOverResult::Win ? PlayOutcome::Won : PlayOutcome::Lost;
    }
    if (const InGame::LevelController* level = InGame::LevelController::Instance()) {
        for (std::size_t i = 0; i < level_.arrows.size(); ++i) {
            // The index pushed is that of the level's list, so it can be handed back to Play as a
            // shot.
            if (level->CheckTileIsUse(level_.arrows[i].cell) == InGame::StateTile::Free) {
                state.openArrows.push_back(i);
            }
        }
    }
    const std::vector<InGame::PieceOnBoard> pieces = InGame::PiecesOnBoard();
    // Keyed by cell so that neighbours can be looked up directly. Cows stay out of it: they count
    // as cars but never form a pair.
    std::map<std::pair<int, int>, InGame::TCars> tractors;
    for (const InGame::PieceOnBoard& piece : pieces) {
        if (InGame::PuzzleUtils::IsTractor(piece.type) || piece.type == InGame::TCars::Cow) {
            ++state.cars;
        }
        if (InGame::PuzzleUtils::IsTractor(piece.type)) {
            tractors[{piece.cell.x, piece.cell.y}] = piece.type;
        }
        state.obstacles += IsObstacle(piece.type) ? 1 : 0;
    }
    for (const auto& [cell, type] : tractors) {
        // Looks only at the next cell in x and in y, so each pair is counted once, from its lower
        // cell. Three reds in a row give 2 pairs, a square of four gives 4.
        for (const std::pair<int, int>& beside :
             {std::pair{cell.first + 1, cell.second}, std::pair{cell.first, cell.second + 1}}) {
            const auto other = tractors.find(beside);
            state.pairs += other != tractors.end() && other->second == type ? 1 : 0;
        }
    }
    // Appended piece by piece: GCC 12 warns wrongly on chains of string sums (-Wrestrict).
    std::string& board = state.board;
    // Two boards give equal text only if the pieces are also listed in the same order, as they are
    // written just as PiecesOnBoard returns them.
    for (const InGame::PieceOnBoard& piece : pieces) {
        board.append(InGame::ToString(piece.type)).append("@").append(InGame::ToString(piece.cell));
        board.append(InGame::ToString(piece.direction)).append(";");
    }
    // The cars to come belong to the text as well, so the same pieces with different cars ahead
    // count as different boards.
    if (const InGame::SpawnController* spawner = InGame::SpawnController::Instance()) {
        board.append("|").append(InGame::ToString(spawner->currentCar));
        board.append(",").append(InGame::ToString(spawner->nextCar));
    }
    if (const InGame::LevelController* level = InGame::LevelController::Instance()) {
        for (const InGame::TCars car : level->carsList) {
            board.append(",").append(InGame::ToString(car));
        }
    }
    return state;
}

}  // namespace hayloft::level_tool
