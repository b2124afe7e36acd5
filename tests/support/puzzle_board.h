#pragma once

// A puzzle level built from a level file as the game builds it (the game's templates and data), on
// its own: no scene, no farm, no game controller. For the tests of the board, the tick and the cars,
// and their benchmarks. Level fixtures are JSON files under tests/puzzle/levels/.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/events/event.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_world.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_manager.h"
#include "puzzle/levels/level_builder.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_validator.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/pieces/pieces_on_board.h"
#include "puzzle/rules/level_controller.h"
#include "scenes/merge_main_scene.h"
#include "scenes/templates/puzzle_templates.h"

namespace hayloft::testing {

inline const std::filesystem::path kLevelFixtures = "tests/puzzle/levels";

// A piece as `print board` lists it.
struct BoardPiece {
    std::string type;
    int x = 0;
    int y = 0;
    std::string direction;

    bool operator==(const BoardPiece&) const = default;
};

inline void PrintTo(const BoardPiece& piece, std::ostream* out) {
    *out << piece.type << " (" << piece.x << ", " << piece.y << ") " << piece.direction;
}

class PuzzleBoard {
  public:
    // The fixture's level built and started: its cells made and every piece registered. Null, with
    // the reasons in the log, when the file is refused.
    static std::unique_ptr<PuzzleBoard> Load(engine::test::TestWorld& harness, const std::string& fixture) {
        std::vector<InGame::LevelError> errors;
        auto data = InGame::LevelFile::LoadFile(kLevelFixtures / fixture, errors);
        return data ? Build(harness, *data) : nullptr;
    }

    static std::unique_ptr<PuzzleBoard> Build(engine::test::TestWorld& harness,
                                              const InGame::LevelData& data) {
        scenes::SetSortingLayers();
        if (!engine::Resources::HasTemplate("PuzzleTile")) {
            scenes::RegisterPuzzleTemplates();
        }
        std::vector<InGame::LevelError> errors = InGame::LevelValidator::Validate(data);
        const engine::Ref<engine::GameObject> root =
            errors.empty() ? InGame::LevelBuilder::Build(data, nullptr, errors) : nullptr;
        if (!root) {
            for (const InGame::LevelError& error : errors) {
                engine::Log::Error(InGame::Describe(data.file, error));
            }
            return nullptr;
        }
        auto board = std::unique_ptr<PuzzleBoard>(new PuzzleBoard(harness));
        root->SetActive(true);
        harness.Step(2);  // awake, then started: the cells are made and the pieces registered
        return board;
    }

    [[nodiscard]] InGame::LevelController& level() const { return *InGame::LevelController::Instance(); }
    [[nodiscard]] InGame::TileController& Tile(int x, int y) const {
        return *InGame::TileManager::Instance()->GetTile({x, y});
    }

    // Starts a tick and runs frames until it has completed; false when it has not after `maxFrames`
    // frames (a board that hangs).
    [[nodiscard]] bool Tick(int maxFrames = 600) {
        const int before = completed;
        level().Tick();
        return Settle(before, maxFrames);
    }
    // Runs frames until a tick completes after `before` completions.
    [[nodiscard]] bool Settle(int before, int maxFrames = 600) {
        return harness_->RunUntil(
            [&] {
                if (eachFrame) {
                    eachFrame();
                }
                return completed > before;
            },
            maxFrames);
    }

    // A special vehicle or a car shot onto the ring cell, driving `direction`, as the launch arrows
    // shoot; runs frames until the tick after it has completed (false when it has not, a board that
    // hangs).
    [[nodiscard]] bool Shoot(InGame::TCars type, InGame::IntVector2 cell, InGame::Directions direction,
                             int maxFrames = 600) {
        const int before = completed;
        const engine::Ref<engine::GameObject> object =
            engine::Resources::Instantiate(InGame::LevelBuilder::TemplateOf(type), level().parent.Get());
        auto* car = object ? object->GetComponent<InGame::CarController>() : nullptr;
        if (car == nullptr) {
            return false;
        }
        object->SetName(InGame::ToString(type) + " shot");
        object->transform().SetLocalPosition(InGame::PuzzleUtils::ConvertIntVector2ToLocalPosition(cell));
        car->indexCurrentTile = cell;
        car->direction = direction;
        car->isSpawned = true;
        ++level().countCarsInMoving;
        return Settle(before, maxFrames);
    }
    // A full match scan (or a check around one cell), then frames until the tick it starts has
    // completed.
    [[nodiscard]] bool Scan(std::optional<InGame::IntVector2> centre = std::nullopt, int maxFrames = 600) {
        const int before = completed;
        if (centre) {
            level().CheckMatchesAt(*centre);
        } else {
            level().CheckAllMatches();
        }
        return Settle(before, maxFrames);
    }

    // The pieces still on the board, as `print board` lists them.
    [[nodiscard]] static std::vector<BoardPiece> Pieces() {
        std::vector<BoardPiece> pieces;
        for (const InGame::PieceOnBoard& piece : InGame::PiecesOnBoard()) {
            pieces.push_back({InGame::ToString(piece.type), piece.cell.x, piece.cell.y,
                              InGame::ToString(piece.direction)});
        }
        return pieces;
    }

    int completed = 0;  // OnCompletedTick so far
    int started = 0;    // OnStartedTick so far
    // Called at each frame the board is run to settle, to watch what happens on the way.
    std::function<void()> eachFrame;

  private:
    explicit PuzzleBoard(engine::test::TestWorld& harness) : harness_(&harness) {
        completed_ = InGame::LevelController::OnCompletedTick().Subscribe([this] { ++completed; });
        started_ = InGame::LevelController::OnStartedTick().Subscribe([this] { ++started; });
    }

    engine::test::TestWorld* harness_;
    engine::Subscription completed_;
    engine::Subscription started_;
};

}  // namespace hayloft::testing
