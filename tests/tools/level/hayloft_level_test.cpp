// hayloft-level as a level designer runs it: check passes on the shipped levels and fails with the
// right message on each bad file; show draws the board.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace {

namespace fs = std::filesystem;

using Outcome = hayloft::testing::ToolOutcome;

class HayloftLevel : public ::testing::Test {
  protected:
    Outcome Tool(const std::string& arguments) {
        return hayloft::testing::RunTool(HAYLOFT_LEVEL_TOOL, arguments, temp_.Path());
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    hayloft::testing::TempDir temp_;
    const fs::path bad_ = "tests/puzzle/levels/bad";
};

// Solving all the shipped levels takes minutes under the sanitizers; CI proves every one of them with
// the optimised tool, so here the first three show the check's road and its lines.
TEST_F(HayloftLevel, CheckPassesOnTheFirstShippedLevelsWithOneLineEach) {
    const Outcome run =
        Tool("check data/Levels/Level_001.json data/Levels/Level_002.json data/Levels/Level_003.json");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0].rfind("data/Levels/Level_001.json: ok: level 1, 7 x 7, 10 moves", 0), 0u) << lines[0];
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(": ok: "), std::string::npos) << line;
    }
}

TEST_F(HayloftLevel, CheckFailsOnEachBadFileWithItsMessage) {
    std::ifstream expected(bad_ / "expected.txt");
    int cases = 0;
    for (std::string line; std::getline(expected, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::string file = line.substr(0, line.find(' '));
        const std::string message = line.substr(line.find(' ') + 1);
        const Outcome run = Tool("check " + (bad_ / file).string());
        EXPECT_EQ(run.status, 1) << file;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 1u) << file << ": " << run.out;
        EXPECT_EQ(lines[0].rfind((bad_ / file).string() + ": ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(message), std::string::npos) << lines[0];
        ++cases;
    }
    EXPECT_GE(cases, 10);
    // Several files: one line each, and the run fails when any does.
    const Outcome both = Tool("check data/Levels/Level_001.json " + (bad_ / "no_goal.json").string());
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(Lines(both.out).size(), 2u);
}

TEST_F(HayloftLevel, ShowDrawsTheBoardWithItsArrowsAndListsThePieces) {
    const Outcome run = Tool("show tests/puzzle/levels/arrow_turn.json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "tests/puzzle/levels/arrow_turn.json: level 1, 5 x 5, 5 moves\n"
              "    v v v v v\n"
              "  > . . G Y . <\n"
              "  > . . . . . <\n"
              "  > R . + . . <\n"
              "  > . . . . . <\n"
              "  > . . . . . <\n"
              "    ^ ^ ^ ^ ^\n"
              "  R TractorRed (1, 3) Right\n"
              "  + ArrowSwitchDirection (3, 3) Up\n"
              "  G TractorGreen (3, 5) Right\n"
              "  Y TractorYellow (4, 5) Left\n");
    const Outcome bad = Tool("show " + (bad_ / "off_board.json").string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("pieces[0].cell: (9, 2) is off the board"), std::string::npos) << bad.err;
}

TEST_F(HayloftLevel, WithoutACommandItPrintsItsUsage) {
    const Outcome run = Tool("");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("usage: hayloft-level", 0), 0u);
}

}  // namespace
