// The special vehicles, shot from the ring like cars: what each removes, and that the tick resumes
// after its act. Every board here settles within a bounded number of frames.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::BoardPiece;
using hayloft::testing::PuzzleBoard;
using InGame::CounterController;
using InGame::Directions;
using InGame::IntVector2;
using InGame::TCars;

class SpecialVehiclesTest : public engine::test::WorldTest {
  protected:
    static int Count(TCars type) { return CounterController::Get(type)->count; }
};

TEST_F(SpecialVehiclesTest, EachVehicleRemovesWhatItReachesAndTheTickResumes) {
    struct Case {
        const char* name;
        const char* fixture;
        TCars vehicle;
        IntVector2 from;  // the ring cell it is shot onto
        Directions direction;
        std::vector<BoardPiece> left;
        std::vector<std::pair<TCars, int>> goals;
        std::optional<IntVector2> unlocked;  // a car that lost its lock and stays
    };
    const std::vector<Case> cases{
        // Stops below the red at (3, 3) and blasts (3, 3), the fence at (4, 2) and itself; the cow
        // at (2, 2) and the blue at distance 2 stay.
        {"monster truck",
         "booster_blast.json",
         TCars::MonsterTruck,
         {3, 0},
         Directions::Up,
         {{"Block", 2, 4, "None"},
          {"Block", 3, 4, "None"},
          {"TractorBlue", 2, 3, "Up"},
          {"Block", 1, 2, "None"},
          {"Cow", 2, 2, "Left"}},
         {{TCars::TractorRed, 0}, {TCars::Tire, 0}, {TCars::Cow, 1}, {TCars::TractorBlue, 1}},
         std::nullopt},
        // Stops on the road sign, is locked there and blasts half a second later: the red beyond the
        // free cell stays, the sign stays, the lock goes with the truck.
        {"monster truck on a road sign",
         "booster_blast_sign.json",
         TCars::MonsterTruck,
         {3, 0},
         Directions::Up,
         {{"Block", 3, 5, "None"}, {"TractorRed", 3, 4, "Up"}, {"SignBlockade", 3, 2, "None"}},
         {{TCars::TractorRed, 1}},
         std::nullopt},
        // Every free red goes; the locked red loses its lock and stays, the covered one stays covered.
        {"colour clear",
         "booster_colour_clear.json",
         TCars::Four,
         {3, 0},
         Directions::Up,
         {{"Tarpaliun", 1, 5, "None"},
          {"TractorRed", 1, 5, "Up"},
          {"TractorRed", 5, 5, "Down"},
          {"Block", 5, 4, "None"},
          {"TractorBlue", 1, 3, "Down"},
          {"Block", 1, 2, "None"}},
         {{TCars::TractorRed, 2}, {TCars::TractorBlue, 1}},
         IntVector2{5, 5}},
        // Turns red below the two reds: the three make a match.
        {"tow truck",
         "booster_tow_truck.json",
         TCars::TowTruck,
         {3, 0},
         Directions::Up,
         {{"Block", 3, 5, "None"}},
         {{TCars::TractorRed, 0}},
         std::nullopt},
        // Sweeps its row: the red, the fence and the smog go, the cow stays, the locked blue only
        // loses its lock; it leaves the board and the tick runs.
        {"combine",
         "booster_combine.json",
         TCars::Combine,
         {0, 3},
         Directions::Right,
         {{"Block", 2, 4, "None"},
          {"Cow", 2, 3, "Up"},
          {"TractorBlue", 3, 3, "Down"},
          {"Block", 3, 2, "None"}},
         {{TCars::TractorRed, 0}, {TCars::Tire, 0}, {TCars::Cow, 1}, {TCars::TractorBlue, 1}},
         IntVector2{3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = PuzzleBoard::Load(harness(), c.fixture);
        ASSERT_NE(board, nullptr);
        const int started = board->started;
        ASSERT_TRUE(board->Shoot(c.vehicle, c.from, c.direction));
        EXPECT_GT(board->started, started);
        RunFor(1.5);  // a truck locked on a road sign blasts after the tick its stop started
        EXPECT_EQ(board->Pieces(), c.left);
        for (const auto& [type, count] : c.goals) {
            EXPECT_EQ(Count(type), count) << InGame::ToString(type);
        }
        if (c.unlocked) {
            const InGame::CarController* car = board->Tile(c.unlocked->x, c.unlocked->y).GetCar();
            ASSERT_NE(car, nullptr);
            EXPECT_FALSE(car->blockade);
        }
        EXPECT_TRUE(board->level().cones.empty());
        EXPECT_TRUE(board->level().smogs.empty());
        EXPECT_EQ(board->level().countCarsInMoving, 0);
        board.reset();
        Restart();
    }
}

TEST_F(SpecialVehiclesTest, AVehicleShotOffTheBoardDrivesAwayWithoutEffect) {
    for (const TCars vehicle : {TCars::MonsterTruck, TCars::Four, TCars::TowTruck, TCars::Combine}) {
        SCOPED_TRACE(InGame::ToString(vehicle));
        auto board = PuzzleBoard::Load(harness(), "booster_tow_truck.json");
        ASSERT_NE(board, nullptr);
        // Column 1 is empty: it crosses the board and leaves at the top.
        ASSERT_TRUE(board->Shoot(vehicle, {1, 0}, Directions::Up));
        const std::vector<BoardPiece> expected{
            {"Block", 3, 5, "None"}, {"TractorRed", 3, 4, "Up"}, {"TractorRed", 3, 3, "Up"}};
        EXPECT_EQ(board->Pieces(), expected);
        EXPECT_EQ(Count(TCars::TractorRed), 2);
        board.reset();
        Restart();
    }
}

}  // namespace
