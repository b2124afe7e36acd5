// The level files: the shipped levels are sound, and every kind of bad file is refused with the one
// error that names its field and cell.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_validator.h"
#include "tests/support/puzzle_board.h"
#include "tests/support/temp_folder.h"

namespace {

using InGame::LevelError;
using InGame::LevelFile;

namespace fs = std::filesystem;

// Every error of the file, each as "field: message".
std::vector<std::string> ErrorsOf(const fs::path& path) {
    std::vector<LevelError> errors;
    const auto data = LevelFile::LoadFile(path, errors);
    if (data) {
        errors = InGame::LevelValidator::Validate(*data);
    }
    std::vector<std::string> lines;
    for (const LevelError& error : errors) {
        lines.push_back(error.field.empty() ? error.message : error.field + ": " + error.message);
    }
    return lines;
}

struct BadFile {
    std::string file;
    std::string error;
};

std::vector<BadFile> BadFiles() {
    std::ifstream in(hayloft::testing::kLevelFixtures / "bad" / "expected.txt");
    std::vector<BadFile> files;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto space = line.find(' ');
        files.push_back({line.substr(0, space), line.substr(space + 1)});
    }
    return files;
}

TEST(LevelValidator, EveryShippedLevelIsSoundAndNumberedWithoutGaps) {
    const auto files = LevelFile::ListFolder(engine::Resources::FindDataRoot() / LevelFile::kFolder);
    // Past level 45 the game plays levels 30 to 45 again: all of them must be there.
    EXPECT_EQ(files.size(), 45u);
    int number = 0;
    for (const fs::path& file : files) {
        EXPECT_EQ(LevelFile::NumberOf(file.filename().string()), ++number) << file;
        EXPECT_EQ(ErrorsOf(file), std::vector<std::string>{}) << file;
    }
}

TEST(LevelValidator, TheTestBoardsAreSound) {
    for (const auto& entry : fs::directory_iterator(hayloft::testing::kLevelFixtures)) {
        if (entry.path().extension() == ".json") {
            EXPECT_EQ(ErrorsOf(entry.path()), std::vector<std::string>{}) << entry.path();
        }
    }
}

TEST(LevelValidator, EachBadFileIsRefusedWithItsError) {
    const std::vector<BadFile> files = BadFiles();
    ASSERT_GE(files.size(), 10u);
    for (const BadFile& bad : files) {
        const std::vector<std::string> errors = ErrorsOf(hayloft::testing::kLevelFixtures / "bad" / bad.file);
        ASSERT_FALSE(errors.empty()) << bad.file;
        // The file's first error is the one its case is about.
        EXPECT_NE(errors.front().find(bad.error), std::string::npos) << bad.file << ": " << errors.front();
    }
}

// Text nested past any level is refused before it is parsed, a huge bad value is quoted by a short
// excerpt, and something that is no file is never read or waited on.
TEST(LevelFile, HostileFilesAreRefusedInOneShortError) {
    const hayloft::testing::TempDir dir;
    const fs::path deep = dir.Path() / "deep.json";
    std::ofstream(deep) << R"({"grid": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
    const fs::path huge = dir.Path() / "huge.json";
    std::ofstream(huge) << R"({"level": ")" << std::string(1000000, 'x') << R"("})";
    const fs::path pipe = dir.Path() / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const struct {
        fs::path file;
        const char* error;
    } cases[] = {{deep, "deeper than 128 levels"}, {huge, "level: is \"xxx"}, {pipe, "cannot be opened"}};
    for (const auto& c : cases) {
        const std::vector<std::string> errors = ErrorsOf(c.file);
        ASSERT_FALSE(errors.empty()) << c.file;
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front().substr(0, 200);
        EXPECT_LT(errors.front().size(), 300u) << errors.front().substr(0, 200);
    }
}

TEST(LevelFile, ArrowsDefaultToEveryRingCellBesideTheBoardPointingIn) {
    std::vector<LevelError> errors;
    const auto level = LevelFile::Parse(nlohmann::json::parse(R"({
        "level": 1, "width": 3, "hight": 2, "countMoves": 1,
        "tiles": [{"cell": [0, 1]}],
        "pieces": [], "counters": [{"name": "TractorRed"}]})"),
                                        "inline.json", errors);
    ASSERT_TRUE(level) << errors.front().message;
    // 3 below, 3 above, 2 on the right, 1 on the left (the other is cut out); corners have none.
    ASSERT_EQ(level->arrows.size(), 9u);
    for (const InGame::LevelArrow& arrow : level->arrows) {
        EXPECT_TRUE(level->OnBoard(arrow.cell + InGame::StepOf(arrow.direction)))
            << InGame::ToString(arrow.cell);
        EXPECT_FALSE(arrow.cell.x == 0 && arrow.cell.y == 1);
    }
}

TEST(LevelFile, NamesAndNumbers) {
    EXPECT_EQ(LevelFile::AssetOf(7), "Levels/Level_007");
    EXPECT_EQ(LevelFile::AssetOf(123), "Levels/Level_123");
    EXPECT_EQ(LevelFile::NumberOf("Level_045.json"), 45);
    EXPECT_EQ(LevelFile::NumberOf("Level_1.json"), std::nullopt);
    EXPECT_EQ(LevelFile::NumberOf("Level_000.json"), std::nullopt);
    EXPECT_EQ(LevelFile::NumberOf("level_001.json"), std::nullopt);
}

}  // namespace
