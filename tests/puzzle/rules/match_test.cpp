// Matches: three or more equal cars in a row or a column vanish, and once no match is left the next
// tick starts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "puzzle/rules/counter_controller.h"
#include "puzzle/rules/match_manager.h"
#include "tests/support/puzzle_board.h"

namespace {

using hayloft::testing::PuzzleBoard;
using InGame::CounterController;
using InGame::TCars;

class MatchTest : public engine::test::WorldTest {
  protected:
    std::unique_ptr<PuzzleBoard> Load(const std::string& fixture) {
        auto board = PuzzleBoard::Load(harness(), fixture);
        EXPECT_NE(board, nullptr) << fixture;
        return board;
    }
    static int Count(TCars type) { return CounterController::Get(type)->count; }
};

TEST_F(MatchTest, AScanOrAShotTakesTheWholeLineAndThenStartsTheTick) {
    struct Case {
        const char* fixture;
        std::optional<InGame::IntVector2> shot;  // the centre of a shot's check; none: a full scan
        TCars type;
        int left;        // of that type
        std::size_t on;  // pieces left on the board
    };
    const Case cases[] = {
        {"match_row_of_three.json", std::nullopt, TCars::TractorRed, 0, 1},
        {"match_row_of_four.json", std::nullopt, TCars::TractorRed, 0, 0},
        {"match_row_of_four.json", InGame::IntVector2{3, 3}, TCars::TractorRed, 0, 0},  // centre inside
        // The shot's centre claims its whole cross; the two reds make no line.
        {"match_cross.json", InGame::IntVector2{3, 3}, TCars::TractorGreen, 0, 2},
        // Cows leave by driving off: three in a line stay.
        {"match_three_cows.json", std::nullopt, TCars::Cow, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        auto board = Load(c.fixture);
        ASSERT_NE(board, nullptr);
        const int started = board->started;
        if (c.shot) {
            InGame::MatchManager::Instance()->Matching(*c.shot);
        } else {
            InGame::MatchManager::Instance()->Matching();
        }
        ASSERT_TRUE(harness().RunUntil([&] { return board->started > started; }, 300))
            << "no tick after the match";
        EXPECT_EQ(Count(c.type), c.left);
        EXPECT_EQ(board->Pieces().size(), c.on);
        EXPECT_TRUE(InGame::MatchManager::Instance()->matches.empty());
        board.reset();
        Restart();
    }
}

}  // namespace
