// The spawner's queue: the level's scripted cars first, then colours whose goals are open, never the
// current pair again when another colour can be offered.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/world_test.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/spawn_controller.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::PuzzleBoard;
using InGame::CounterController;
using InGame::SpawnController;
using InGame::TCars;

class SpawnControllerTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        board = PuzzleBoard::Load(harness(), "spawner_three_colours.json");
        ASSERT_NE(board, nullptr);
        spawner = board->level().gameObject().AddComponent<SpawnController>();
    }
    // Clears a colour's goal.
    static void Clear(TCars colour) {
        CounterController::Set(colour, -CounterController::Get(colour)->count, 0);
    }

    std::unique_ptr<PuzzleBoard> board;
    SpawnController* spawner = nullptr;
};

TEST_F(SpawnControllerTest, TheScriptedCarsComeFirstAndThenThePicks) {
    const std::vector<std::pair<TCars, TCars>> expected = {
        {TCars::TractorRed, TCars::TractorBlue},
        {TCars::TractorBlue, TCars::TractorGreen},
        {TCars::TractorGreen, TCars::None},  // the next car is a pick
    };
    for (const auto& [current, next] : expected) {
        spawner->CompletedTick();
        EXPECT_EQ(spawner->currentCar, current);
        if (next != TCars::None) {
            EXPECT_EQ(spawner->nextCar, next);
        }
    }
    EXPECT_TRUE(board->level().carsList.empty());
}

TEST_F(SpawnControllerTest, APickOffersTheOpenGoalsWithoutTheCurrentPair) {
    board->level().carsList.clear();
    // Three open colours, current Red, next Blue: Blue moves up, Green is the only other colour.
    spawner->currentCar = TCars::TractorRed;
    spawner->nextCar = TCars::TractorBlue;
    spawner->Next(TCars::None);
    EXPECT_EQ(spawner->currentCar, TCars::TractorBlue);
    EXPECT_EQ(spawner->nextCar, TCars::TractorGreen);
    // Two open colours, current Red, next Blue: Blue, Red.
    Clear(TCars::TractorGreen);
    spawner->currentCar = TCars::TractorRed;
    spawner->nextCar = TCars::TractorBlue;
    spawner->Next(TCars::None);
    EXPECT_EQ(spawner->currentCar, TCars::TractorBlue);
    EXPECT_EQ(spawner->nextCar, TCars::TractorRed);
}

TEST_F(SpawnControllerTest, NoColourLeftToDrawFromOffersACarInsteadOfFailing) {
    for (const TCars colour : {TCars::TractorRed, TCars::TractorBlue, TCars::TractorGreen}) {
        Clear(colour);
    }
    spawner->currentCar = TCars::TractorRed;
    const InGame::NewCars picks = spawner->GetNewColor();
    EXPECT_EQ(picks.currentCar, TCars::TractorRed);
    EXPECT_EQ(picks.nextCar, TCars::TractorRed);
    // With every goal met, the goal test wins instead.
    EXPECT_TRUE(spawner->CompleteTasks());
}

}  // namespace
