// hayloft-level: checks and shows the puzzle's level files.
//
//   hayloft-level check [FILE...]   validates the files (every data/Levels/Level_NNN.json when none
//                                   is given), one line per level; exit 1 when any is invalid
//   hayloft-level show FILE         prints the level's board as text; exit 1 when it is invalid

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_text.h"
#include "puzzle/levels/level_validator.h"

namespace {

using InGame::LevelError;
using InGame::LevelFile;

constexpr const char* kUsage =
    "usage: hayloft-level check [FILE...]\n"
    "       hayloft-level show FILE\n"
    "  check   validate the level files (all of the game's data/Levels/ when none is given)\n"
    "  show    print the level's board as text\n";

struct Named {
    std::filesystem::path path;
    std::string name;  // as messages call it
};

// Every error of the level, or none; `data` is the level when it could be read.
std::vector<LevelError> Check(const Named& file, std::optional<InGame::LevelData>& data) {
    std::vector<LevelError> errors;
    data = LevelFile::LoadFile(file.path, errors);
    if (data) {
        data->file = file.name;
        errors = InGame::LevelValidator::Validate(*data);
    }
    return errors;
}

int CheckAll(const std::vector<Named>& files, bool gapsMatter) {
    int bad = 0;
    int expected = 1;
    for (const Named& file : files) {
        std::optional<InGame::LevelData> data;
        std::vector<LevelError> errors = Check(file, data);
        if (gapsMatter) {
            const int number = LevelFile::NumberOf(file.path.filename().string()).value_or(0);
            if (number != expected) {
                errors.push_back({"", "no level file numbered " + std::to_string(expected) +
                                          " comes before it: the game cannot reach it"});
            }
            expected = number + 1;
        }
        if (errors.empty()) {
            std::cout << file.name << ": ok: level " << data->level << ", " << data->width << " x "
                      << data->hight << ", " << data->countMoves << " moves, " << data->pieces.size()
                      << " pieces\n";
            continue;
        }
        ++bad;
        std::string line = file.name + ":";
        for (std::size_t i = 0; i < errors.size(); ++i) {
            const LevelError& error = errors[i];
            line += (i == 0 ? " " : "; ") +
                    (error.field.empty() ? error.message : error.field + ": " + error.message);
        }
        std::cout << line << '\n';
    }
    return bad == 0 ? 0 : 1;
}

int Show(const Named& file) {
    std::optional<InGame::LevelData> data;
    const std::vector<LevelError> errors = Check(file, data);
    if (data) {
        std::cout << InGame::LevelText::Board(*data);
    }
    for (const LevelError& error : errors) {
        std::cerr << "hayloft-level: " << InGame::Describe(file.name, error) << '\n';
    }
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "show" && args.size() == 2) {
        return Show({args[1], args[1]});
    }
    if (args[0] == "check") {
        std::vector<Named> files;
        if (args.size() == 1) {
            const std::filesystem::path root = engine::Resources::FindDataRoot();
            for (const std::filesystem::path& path : LevelFile::ListFolder(root / LevelFile::kFolder)) {
                files.push_back({path, std::string(LevelFile::kFolder) + "/" + path.filename().string()});
            }
            if (files.empty()) {
                std::cerr << "hayloft-level: no level files under " << (root / LevelFile::kFolder).string()
                          << '\n';
                return 1;
            }
            return CheckAll(files, true);
        }
        for (std::size_t i = 1; i < args.size(); ++i) {
            files.push_back({args[i], args[i]});
        }
        return CheckAll(files, false);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
