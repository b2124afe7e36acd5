// Grain trucks follow their tracks with their wagons and fly to the goal; airplanes wait for their
// landing fields; cows fly to the goal when they leave. Every board here settles within a bounded
// number of frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/world_test.h"
#include "puzzle/pieces/cow_controller.h"
#include "puzzle/pieces/helicopter_landing_controller.h"
#include "puzzle/pieces/train_controller.h"
#include "puzzle/pieces/train_wagon_controller.h"
#include "puzzle/rules/counter_controller.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::BoardPiece;
using hayloft::testing::PuzzleBoard;
using InGame::CounterController;
using InGame::StateTile;
using InGame::TCars;

class TrainsAndAirplanesTest : public engine::test::WorldTest {
  protected:
    std::unique_ptr<PuzzleBoard> Load(const std::string& fixture) {
        auto board = PuzzleBoard::Load(harness(), fixture);
        EXPECT_NE(board, nullptr) << fixture;
        return board;
    }
    static int Count(TCars type) { return CounterController::Get(type)->count; }
};

TEST_F(TrainsAndAirplanesTest, ATruckCrossesItsTrackWithItsWagonsAndFliesToTheGoal) {
    auto board = Load("train_track.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Count(TCars::Truck), 1);
    int wagonsSeen = 0;
    int completed = 0;
    const engine::Subscription flight =
        InGame::TrainController::OnCompleted().Subscribe([&] { ++completed; });
    // The wagons are counted as they appear behind the truck.
    board->level().Tick();
    ASSERT_TRUE(harness().RunUntil(
        [&] {
            wagonsSeen =
                std::max(wagonsSeen,
                         static_cast<int>(engine::FindObjectsOfType<InGame::TrainWagonController>().size()));
            return board->completed > 0;
        },
        600));
    EXPECT_EQ(wagonsSeen, 2);
    EXPECT_EQ(completed, 1);
    // The tick waited for the flight: the truck is counted off and gone, the wagons left at the end.
    EXPECT_EQ(Count(TCars::Truck), 0);
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_TRUE(board->level().trains.empty());
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(board->Tile(x, 3).State, StateTile::Free) << x;
    }
}

TEST_F(TrainsAndAirplanesTest, ATruckWaitsBehindACarOnItsTrack) {
    auto board = Load("train_blocked.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Tick());
    // The red drove onto the rail at (3, 3) in the Down phase; the truck got one cell on and waits.
    const std::vector<BoardPiece> expected{{"Trailer", 1, 3, "Track"},
                                           {"Truck", 2, 3, "Track"},
                                           {"TractorRed", 3, 3, "Down"},
                                           {"Block", 3, 2, "None"}};
    EXPECT_EQ(board->Pieces(), expected);
    EXPECT_EQ(Count(TCars::Truck), 1);
    EXPECT_EQ(board->level().trains.size(), 2u);
}

TEST_F(TrainsAndAirplanesTest, ATruckDestroyedOnItsWayLeavesTheTrains) {
    auto board = Load("train_blocked.json");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Tick());
    auto* truck = engine::FindObjectOfType<InGame::TrainController>();
    ASSERT_NE(truck, nullptr);
    engine::Destroy(&truck->gameObject());
    RunFor(0.1);
    ASSERT_EQ(board->level().trains.size(), 1u);  // its wagon only
    EXPECT_EQ(board->level().trains.front()->type, TCars::Trailer);
    ASSERT_TRUE(board->Tick());
}

TEST_F(TrainsAndAirplanesTest, AnAirplaneWaitsForItsWholeFieldThenLandsAndWatersIt) {
    struct Case {
        const char* fixture;
        bool lands;
    };
    for (const Case c : {Case{"airplane_field_held.json", false}, Case{"airplane_field_freed.json", true}}) {
        SCOPED_TRACE(c.fixture);
        auto board = Load(c.fixture);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Count(TCars::Airplane), 1);
        ASSERT_TRUE(board->Tick());
        EXPECT_EQ(Count(TCars::Airplane), c.lands ? 0 : 1);
        EXPECT_EQ(board->level().helicopters.empty(), c.lands);
        RunFor(1.0);
        const auto fields = engine::FindObjectsOfType<InGame::HelicopterLandingController>();
        ASSERT_EQ(fields.size(), 2u);
        for (const InGame::HelicopterLandingController* field : fields) {
            EXPECT_EQ(field->IsWatered(), c.lands);
        }
        if (c.lands) {
            // The field stays held: nothing drives into it any more.
            EXPECT_EQ(board->Tile(2, 2).State, StateTile::Used);
            EXPECT_EQ(board->Tile(3, 2).State, StateTile::Used);
            const std::vector<BoardPiece> left{{"Block", 2, 1, "None"}};  // the plane has flown away
            EXPECT_EQ(board->Pieces(), left);
        } else {
            EXPECT_EQ(board->Tile(3, 2).State, StateTile::Free);
        }
        board.reset();
        Restart();
    }
}

TEST_F(TrainsAndAirplanesTest, ACowLeavingTheBoardLowersItsGoalAndIsCountedWhenItArrives) {
    auto board = Load("cow_leaves.json");
    ASSERT_NE(board, nullptr);
    int arrived = 0;
    const engine::Subscription counted =
        InGame::CowController::OnChangeCountTranport().Subscribe([&] { ++arrived; });
    ASSERT_TRUE(board->Tick());
    EXPECT_EQ(Count(TCars::Cow), 0);
    ASSERT_TRUE(harness().RunUntil([&] { return arrived == 1; }, 300));
    EXPECT_TRUE(board->Pieces().empty());
}

}  // namespace
