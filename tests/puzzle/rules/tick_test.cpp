// The tick: the phases Down, Left, Up, Right move the cars until a pass moves nothing, and the tick
// completes once. Every board here settles within a bounded number of frames.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/world_test.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/pieces/cow_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::BoardPiece;
using hayloft::testing::PuzzleBoard;

class TickTest : public engine::test::WorldTest {
  protected:
    std::unique_ptr<PuzzleBoard> Load(const std::string& fixture) {
        auto board = PuzzleBoard::Load(harness(), fixture);
        EXPECT_NE(board, nullptr) << fixture;
        return board;
    }
};

TEST_F(TickTest, ACarFacingTheEdgeLeavesInOneTickThatCompletesOnce) {
    auto board = Load("leave_edge.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(InGame::CounterController::Get(InGame::TCars::TractorRed)->count, 1);
    ASSERT_TRUE(board->Tick());
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_EQ(board->level().carsR.size(), 0u);
    EXPECT_EQ(InGame::CounterController::Get(InGame::TCars::TractorRed)->count, 0);
    // The pass that moved it, the scan's pass that found nothing, and one completion only.
    EXPECT_EQ(board->started, 2);
    RunFor(1.0);
    EXPECT_EQ(board->completed, 1);
    EXPECT_EQ(board->started, 2);
}

TEST_F(TickTest, ACarBehindAnotherWaitsAndDrivesOnInItsOwnPhaseWhenTheCellFrees) {
    auto board = Load("column_of_two.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Tick());
    // The upper car waited for the lower one and followed it in the same pass: no further pass moved
    // anything.
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_EQ(board->started, 2);
}

TEST_F(TickTest, ACarFreedInAnotherPhaseMovesInTheNextPass) {
    auto board = Load("freed_in_another_phase.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Tick());
    EXPECT_TRUE(board->Pieces().empty());
    // Down waited for the Left car, which went in the Left phase: the Down car went in the next pass.
    EXPECT_EQ(board->started, 3);
}

TEST_F(TickTest, ACarTurnsOnAnArrowAndDrivesOnTheNewWay) {
    auto board = Load("arrow_turn.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Tick());
    const std::vector<BoardPiece> expected{{"TractorGreen", 3, 5, "Right"},
                                           {"TractorYellow", 4, 5, "Left"},
                                           {"TractorRed", 3, 4, "Up"},
                                           {"ArrowSwitchDirection", 3, 3, "Up"}};
    EXPECT_EQ(board->Pieces(), expected);
    EXPECT_EQ(board->level().carsU.size(), 1u);
    EXPECT_TRUE(board->level().carsR.size() == 1u);  // the green one only
    const auto* red = board->Tile(3, 4).GetCar();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->animator()->skin(), "TractorRedUp");
}

TEST_F(TickTest, APassThatMovesNothingEndsTheTick) {
    auto board = Load("face_to_face.json");
    ASSERT_NE(board, nullptr);
    board->level().Tick();
    EXPECT_EQ(board->completed, 0);  // the end of the pass comes 0.1 s of real time later
    ASSERT_TRUE(board->Settle(0, 12));
    EXPECT_EQ(board->started, 1);
    EXPECT_EQ(board->Pieces().size(), 2u);
    EXPECT_FALSE(board->level().isCheckMatches);
}

TEST_F(TickTest, ACutOutCellIsOffTheBoard) {
    auto board = Load("cut_out.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->level().CheckTileIsUse({1, 2}), InGame::StateTile::None);
    ASSERT_TRUE(board->Tick());
    EXPECT_TRUE(board->Pieces().empty());
}

TEST_F(TickTest, ACowLeavingTheBoardGoesToTheGoalAndIsCountedThere) {
    auto board = Load("cow_leaves.json");
    ASSERT_NE(board, nullptr);
    int counted = 0;
    const engine::Subscription onCounted =
        InGame::CowController::OnChangeCountTranport().Subscribe([&] { ++counted; });
    ASSERT_TRUE(board->Tick());
    EXPECT_EQ(InGame::CounterController::Get(InGame::TCars::Cow)->count, 0);
    EXPECT_TRUE(RunUntil([&] { return counted == 1; }, 120));
    Step();
    EXPECT_TRUE(board->Pieces().empty());
}

TEST_F(TickTest, ANewTickDropsTheEndOfTheLastPass) {
    auto board = Load("face_to_face.json");
    ASSERT_NE(board, nullptr);
    board->level().Tick();
    board->level().Tick();  // before the first pass's end has come
    ASSERT_TRUE(board->Settle(0, 12));
    RunFor(0.5);
    EXPECT_EQ(board->completed, 1);
}

}  // namespace
