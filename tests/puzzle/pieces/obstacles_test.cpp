// Obstacles: what a match beside them, the hit of the car they lie on and a settled board do to
// them. Every board here settles within a bounded number of frames.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "puzzle/pieces/barrier_controller.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/match_manager.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::BoardPiece;
using hayloft::testing::PuzzleBoard;
using InGame::CounterController;
using InGame::IntVector2;
using InGame::StateTile;
using InGame::TCars;

class ObstaclesTest : public engine::test::WorldTest {
  protected:
    std::unique_ptr<PuzzleBoard> Load(const std::string& fixture) {
        auto board = PuzzleBoard::Load(harness(), fixture);
        EXPECT_NE(board, nullptr) << fixture;
        return board;
    }
    // The fixture with its first piece (the obstacle) made of another kind.
    std::unique_ptr<PuzzleBoard> LoadWith(const std::string& fixture, TCars obstacle, int count,
                                          std::vector<InGame::LevelCounter> counters) {
        std::vector<InGame::LevelError> errors;
        auto data = InGame::LevelFile::LoadFile(hayloft::testing::kLevelFixtures / fixture, errors);
        EXPECT_TRUE(data) << fixture;
        if (!data) {
            return nullptr;
        }
        data->pieces[0].type = obstacle;
        data->pieces[0].count = count;
        data->counters.erase(data->counters.begin());
        data->counters.insert(data->counters.begin(), counters.begin(), counters.end());
        auto board = PuzzleBoard::Build(harness(), *data);
        EXPECT_NE(board, nullptr) << fixture;
        return board;
    }
    static int Count(TCars type) { return CounterController::Get(type)->count; }
    static std::vector<BoardPiece> Of(const std::vector<BoardPiece>& pieces, const std::string& type) {
        std::vector<BoardPiece> found;
        for (const BoardPiece& piece : pieces) {
            if (piece.type == type) {
                found.push_back(piece);
            }
        }
        return found;
    }
};

// Three separate matches touch the obstacle in one scan: each is one hit.
TEST_F(ObstaclesTest, EachMatchBesideACounterIsOneHitAndTheLastFreesTheCell) {
    struct Case {
        TCars type;
        int count;
        int goal;   // the obstacle's goal at the start
        bool gone;  // after the three matches
        int goalAfter;
    };
    const Case cases[] = {
        {TCars::Tire, 3, 1, true, 0},       // 3 -> 0: the fence goes and lowers its goal by one
        {TCars::Tire, 2, 1, true, 0},       // its last hit ends the hits; the third does nothing
        {TCars::BrokenCar, 2, 0, true, 0},  // counts itself in when placed, out when it goes
        {TCars::BrokenCar, 3, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InGame::ToString(c.type) + " " + std::to_string(c.count));
        auto board = LoadWith("obstacle_three_lines.json", c.type, c.count,
                              c.type == TCars::Block
                                  ? std::vector<InGame::LevelCounter>{}
                                  : std::vector<InGame::LevelCounter>{{0, c.type, c.goal, 0, false}});
        ASSERT_NE(board, nullptr);
        const int placed = c.type == TCars::BrokenCar ? 1 : c.goal;
        EXPECT_EQ(Count(c.type), placed);
        EXPECT_EQ(board->Tile(3, 3).State, StateTile::Used);
        ASSERT_TRUE(board->Scan()) << ::testing::PrintToString(board->Pieces()) << " matches "
                                   << InGame::MatchManager::Instance()->matches.size();
        EXPECT_EQ(Of(board->Pieces(), InGame::ToString(c.type)).empty(), c.gone);
        EXPECT_EQ(board->Tile(3, 3).State, StateTile::Free);
        EXPECT_EQ(Count(c.type), c.goalAfter);
        EXPECT_TRUE(board->level().cones.empty());
        EXPECT_TRUE(board->level().brokenCars.empty());
        board.reset();
        Restart();
    }
}

TEST_F(ObstaclesTest, AMatchTouchingAnObstacleTwiceIsASingleHit) {
    auto board = Load("obstacle_touched_twice.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Scan(IntVector2{4, 3}));  // the row and the column: (3, 3) and (4, 4) touch it
    const std::vector<BoardPiece> expected{{"Tire", 3, 4, "None"}};
    EXPECT_EQ(board->Pieces(), expected);
    EXPECT_EQ(board->level().cones.size(), 1u);
    EXPECT_EQ(board->Tile(3, 4).State, StateTile::Used);
    EXPECT_EQ(Count(TCars::Tire), 1);
}

TEST_F(ObstaclesTest, LocksGiveWayToTheirCarsMatchOrToAMatchBeside) {
    auto board = Load("obstacle_locks.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Count(TCars::Snow), 1);
    ASSERT_TRUE(board->Scan());
    RunFor(1.5);  // the bush's flight to the goal icon
    // The locked red kept its place, losing its lock and its bush; the cloud and the tarpaulin beside
    // the match went, and their cars stay against their blocks.
    const std::vector<BoardPiece> expected{{"Block", 1, 5, "None"},      {"TractorGreen", 1, 4, "Up"},
                                           {"TractorRed", 2, 3, "Down"}, {"TractorBlue", 4, 3, "Down"},
                                           {"Block", 2, 2, "None"},      {"Block", 4, 2, "None"}};
    EXPECT_EQ(board->Pieces(), expected);
    EXPECT_EQ(Count(TCars::TractorRed), 1);
    EXPECT_EQ(Count(TCars::Snow), 0);
    for (const IntVector2 cell : {IntVector2{2, 3}, IntVector2{4, 3}, IntVector2{1, 4}}) {
        const InGame::CarController* car = board->Tile(cell.x, cell.y).GetCar();
        ASSERT_NE(car, nullptr);
        EXPECT_FALSE(car->blockade) << InGame::ToString(cell);
        EXPECT_EQ(board->Tile(cell.x, cell.y).State, StateTile::Used);
    }
}

TEST_F(ObstaclesTest, GrassSpreadsToTheOtherCellsOfAMatchThatTouchesIt) {
    auto board = Load("obstacle_grass.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Count(TCars::Grass), 5);
    ASSERT_TRUE(board->Scan());
    RunFor(0.1);
    const std::vector<BoardPiece> expected{
        {"Grass", 1, 3, "None"}, {"Grass", 2, 3, "None"}, {"Grass", 3, 3, "None"}};
    EXPECT_EQ(board->Pieces(), expected);
    EXPECT_EQ(Count(TCars::Grass), 3);
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(board->Tile(x, 3).State, StateTile::Free) << x;  // grass never holds its cell
    }
}

TEST_F(ObstaclesTest, SmogSpreadsIntoOneFreeBoardCellAfterEachSettledBoard) {
    auto board = Load("obstacle_smog.json");
    ASSERT_NE(board, nullptr);
    // (2, 1) is a block and (0, 1), (1, 0) are the ring: (1, 2) is the only cell it may take.
    ASSERT_TRUE(board->Tick());
    RunFor(0.1);
    std::vector<BoardPiece> smog = Of(board->Pieces(), "Smog");
    const std::vector<BoardPiece> first{{"Smog", 1, 2, "None"}, {"Smog", 1, 1, "None"}};
    EXPECT_EQ(smog, first);
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(board->Tick());
        RunFor(0.1);
    }
    smog = Of(board->Pieces(), "Smog");
    EXPECT_EQ(smog.size(), 6u);
    for (const BoardPiece& piece : smog) {
        EXPECT_TRUE(piece.x >= 1 && piece.x <= 5 && piece.y >= 1 && piece.y <= 5)
            << piece.x << ", " << piece.y << " is in the ring";
        EXPECT_EQ(board->Tile(piece.x, piece.y).State, StateTile::Used);
    }
    EXPECT_EQ(board->level().smogs.size(), 6u);
}

TEST_F(ObstaclesTest, SmogClearedByAMatchDoesNotSpreadThatTime) {
    auto board = Load("obstacle_smog_cleared.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Scan());
    RunFor(0.1);
    // The smog beside the reds went; the other one could spread but does not this time.
    const std::vector<BoardPiece> left{{"Smog", 5, 5, "None"}};
    EXPECT_EQ(Of(board->Pieces(), "Smog"), left);
    EXPECT_EQ(board->Tile(1, 1).State, StateTile::Free);
    ASSERT_TRUE(board->Tick());
    RunFor(0.1);
    EXPECT_EQ(Of(board->Pieces(), "Smog").size(), 2u);
}

TEST_F(ObstaclesTest, ACarStoppingOnARoadSignIsLockedThere) {
    auto board = Load("obstacle_sign.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Tile(3, 3).State, StateTile::Blockade);
    ASSERT_TRUE(board->Tick());
    const std::vector<BoardPiece> expected{
        {"Blockade", 3, 3, "None"}, {"SignBlockade", 3, 3, "None"}, {"TractorRed", 3, 3, "Down"}};
    EXPECT_EQ(board->Pieces(), expected);
    const InGame::CarController* car = board->Tile(3, 3).GetCar();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->blockade);
    EXPECT_EQ(board->Tile(3, 3).State, StateTile::Used);
}

TEST_F(ObstaclesTest, ABarrierLiftsOnceAndASecondTriggerChangesNothing) {
    auto board = Load("obstacle_barrier.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Tile(2, 3).State, StateTile::Used);  // under the bar
    ASSERT_TRUE(board->Scan());
    // The bar lifted: the blue drove down into its cell and stopped at the block.
    const std::vector<BoardPiece> expected{
        {"Barrier", 1, 3, "None"}, {"TractorBlue", 2, 3, "Down"}, {"Block", 2, 2, "None"}};
    EXPECT_EQ(board->Pieces(), expected);
    auto* barrier = engine::FindObjectOfType<InGame::BarrierController>();
    ASSERT_NE(barrier, nullptr);
    EXPECT_TRUE(barrier->IsLifted());
    barrier->Match(InGame::BaseObject::MatchCallback{});
    barrier->Remove();
    EXPECT_EQ(board->Tile(2, 3).State, StateTile::Used);
    EXPECT_NE(board->Tile(2, 3).GetCar(), nullptr);
}

}  // namespace
