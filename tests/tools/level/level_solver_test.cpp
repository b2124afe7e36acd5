// The level solver on small levels: one won with a single shot, one that cannot be won, one with
// cows lined up, and one whose board never settles (a car driving round a ring of turn arrows), which
// is reported, not waited on.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_validator.h"
#include "tools/level/level_play.h"
#include "tools/level/level_solver.h"

namespace {

using hayloft::level_tool::LevelPlay;
using hayloft::level_tool::LevelSolver;
using hayloft::level_tool::PlayOutcome;
using hayloft::level_tool::SolverOptions;

// The game logs every tick and sound; only errors matter here.
class QuietLog : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetMinimumLevel(engine::LogLevel::Error); }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }
};
using LevelPlayTest = QuietLog;
using LevelSolverTest = QuietLog;

InGame::LevelData Fixture(const std::string& name) {
    std::vector<InGame::LevelError> errors;
    std::optional<InGame::LevelData> data =
        InGame::LevelFile::LoadFile(std::filesystem::path("tests/tools/level/levels") / name, errors);
    EXPECT_TRUE(data.has_value()) << name;
    if (!data) {
        return {};
    }
    EXPECT_TRUE(InGame::LevelValidator::Validate(*data).empty()) << name;
    return *data;
}

std::size_t ArrowAt(const InGame::LevelData& level, InGame::IntVector2 cell) {
    for (std::size_t i = 0; i < level.arrows.size(); ++i) {
        if (level.arrows[i].cell == cell) {
            return i;
        }
    }
    ADD_FAILURE() << "no arrow at " << InGame::ToString(cell);
    return 0;
}

TEST_F(LevelPlayTest, PlaysTheShotsWithTheGamesOwnBoardAndTellsWhereTheLevelStands) {
    const InGame::LevelData level = Fixture("one_shot.json");
    LevelPlay play(level);
    const auto start = play.Play(1, {});
    EXPECT_EQ(start.outcome, PlayOutcome::Open);
    EXPECT_EQ(start.goalsLeft, 2);
    EXPECT_EQ(start.openArrows.size(), level.arrows.size());
    // The scripted red from the left stops beside the pair: three in a row.
    const auto won = play.Play(1, {ArrowAt(level, {0, 3})});
    EXPECT_EQ(won.outcome, PlayOutcome::Won) << won.board;
    EXPECT_EQ(won.shots, 1);
    EXPECT_EQ(won.goalsLeft, 0);
    // From below it stops under the right car: no line; it waits there, the pair stays.
    const auto open = play.Play(1, {ArrowAt(level, {4, 0})});
    EXPECT_EQ(open.outcome, PlayOutcome::Open) << open.board;
    EXPECT_EQ(open.goalsLeft, 3);
    // Plays start afresh: the same shots give the same board.
    EXPECT_EQ(play.Play(1, {ArrowAt(level, {4, 0})}).board, open.board);
}

// A cow waits behind a blue under a tarpaulin: the goal count stays put until the cow leaves, so the
// tarpaulin the greens' match lifts is what tells the search it got closer.
TEST_F(LevelPlayTest, CountsTheObstaclesStillOnTheBoard) {
    const InGame::LevelData level = Fixture("cow_behind_tarpaulin.json");
    LevelPlay play(level);
    const auto start = play.Play(1, {});
    EXPECT_EQ(start.obstacles, 1);
    const auto lifted = play.Play(1, {ArrowAt(level, {0, 3})});
    EXPECT_EQ(lifted.outcome, PlayOutcome::Open) << lifted.board;
    EXPECT_EQ(lifted.obstacles, 0) << lifted.board;
    EXPECT_EQ(lifted.goalsLeft, start.goalsLeft);
    const auto won = play.Play(1, {ArrowAt(level, {0, 3}), ArrowAt(level, {0, 2})});
    EXPECT_EQ(won.outcome, PlayOutcome::Won) << won.board;
}

TEST_F(LevelSolverTest, TellsWinnableLevelsFromOnesNoSeedWins) {
    struct Case {
        const char* fixture;
        bool winnable;
        int fewestMoves;
    };
    const Case cases[] = {
        {"one_shot.json", true, 1},
        {"too_few_moves.json", false, -1},  // two pairs of two colours and one move
        // Every try whose tick moves the blue car scans the cows lined up: cows never match, so
        // those boards settle too, and the red row frees them.
        {"cows_in_a_row.json", true, 1},
        {"cow_behind_tarpaulin.json", true, 2},
    };
    SolverOptions options;
    options.seeds = 3;
    for (const Case& c : cases) {
        const auto report = LevelSolver::Solve(Fixture(c.fixture), options);
        EXPECT_EQ(report.winnable(), c.winnable) << c.fixture;
        EXPECT_EQ(report.won(), c.winnable ? 3 : 0) << c.fixture;
        EXPECT_EQ(report.fewestMoves(), c.fewestMoves) << c.fixture;
        EXPECT_EQ(report.unsettled(), 0) << c.fixture;
        EXPECT_EQ(report.seeds.size(), 3u) << c.fixture;
    }
}

TEST_F(LevelSolverTest, ReportsABoardThatNeverSettlesAsAFailureOfItsSeed) {
    const InGame::LevelData level = Fixture("never_settles.json");
    LevelPlay play(level);
    const auto state = play.Play(1, {0});
    EXPECT_EQ(state.outcome, PlayOutcome::Unsettled);
    EXPECT_EQ(state.failedShot, "shot 1 from (5, 0)");

    SolverOptions options;
    options.seeds = 2;
    const auto report = LevelSolver::Solve(level, options);
    EXPECT_FALSE(report.winnable());
    ASSERT_EQ(report.seeds.size(), 2u);
    for (const auto& seed : report.seeds) {
        EXPECT_TRUE(seed.unsettled);
        EXPECT_EQ(seed.unsettledAt, "shot 1 from (5, 0)");
    }
}

}  // namespace
