// hayloft-level: checks and shows the puzzle's level files.
//
//   hayloft-level check [FILE...]   validates the files (every data/Levels/Level_NNN.json when none
//                                   is given), one line per level; exit 1 when any is invalid
//   hayloft-level show FILE         prints the level's board as text; exit 1 when it is invalid
//   hayloft-level solve [FILE...] [--seeds N] [--table]
//                                   plays each level under N seeds of the draws, searching the shots,
//                                   and tells whether it can be won; exit 1 when one cannot

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_text.h"
#include "puzzle/levels/level_validator.h"
#include "tools/level/level_solver.h"

namespace {

using hayloft::level_tool::LevelReport;
using hayloft::level_tool::LevelSolver;
using hayloft::level_tool::SolverOptions;
using InGame::LevelError;
using InGame::LevelFile;

// Printed with fputs, which adds no newline, so the last line brings its own. The 20 seeds named
// under solve are plain text and must follow the default of SolverOptions::seeds.
constexpr const char* kUsage =
    "usage: hayloft-level check [FILE...]\n"
    "       hayloft-level show FILE\n"
    "       hayloft-level solve [FILE...] [--seeds N] [--table]\n"
    "  check   validate the level files (all of the game's data/Levels/ when none is given), and\n"
    "          fail a level that no seed of the draws wins\n"
    "  show    print the level's board as text\n"
    "  solve   play each level (all of the game's when none is given) under N seeds of the draws\n"
    "          (20), searching the shots; --table prints the table of data/Levels/README.md\n";

// A count of 1 to 10000.
bool ParseCount(const std::string& text, int& out) {
    int value = 0;
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit, so 20x leaves end short of the text and is refused. A number too large for int
    // comes back as an error. out is written only on success.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 10000) {
        return false;
    }
    out = value;
    return true;
}

struct Named {
    std::filesystem::path path;
    std::string name;  // as messages call it
};

// Every error of the level, or none; `data` is the level when it could be read.
std::vector<LevelError> Check(const Named& file, std::optional<InGame::LevelData>& data) {
    std::vector<LevelError> errors;
    // A level that was read but breaks a rule comes back with both data and errors set. CheckAll
    // and SolveAll dereference data once errors is empty, which relies on LoadFile reporting an
    // error whenever it returns no level.
    data = LevelFile::LoadFile(file.path, errors);
    if (data) {
        data->file = file.name;
        // The validator's list replaces whatever LoadFile reported.
        errors = InGame::LevelValidator::Validate(*data);
    }
    return errors;
}

// Seeds tried by `check` before it calls a level unwinnable; it stops at the first that wins.
constexpr int kCheckSeeds = 20;

std::string Percent(int part, int whole) {
    // Adding half of whole before the division rounds to the nearest percent: 2 of 3 gives (200 +
    // 1) / 3 = 67, where plain division gives 66. With whole 0 the answer is 0%, not a division by
    // zero.
    return std::to_string(whole > 0 ? (100 * part + whole / 2) / whole : 0) + "%";
}

// Returns the exit status and goes on after a bad level, so that each file gets its line.
// gapsMatter needs the files in rising order of their numbers.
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
            // Going on from the number found reports a gap once: with files 1, 2, 4 and 5 only 4
            // is faulted, as 5 is then expected.
            expected = number + 1;
        }
        // A broken rule or a gap already fails the level, so the costly search is left out for it.
        if (errors.empty()) {
            // One board kept per move, under the first seed, finds most wins in a quarter of the
            // tries; the full search only when it finds none.
            SolverOptions options;
            options.seeds = 1;
            options.beam = 1;
            options.stopAtFirstWin = true;
            LevelReport report = LevelSolver::Solve(*data, options);
            if (!report.winnable()) {
                // The second search starts again at seed 1 with the wider beam and still stops at
                // the first win, so a level without one costs up to 20 x 3000 plays.
                options.seeds = kCheckSeeds;
                options.beam = SolverOptions{}.beam;
                report = LevelSolver::Solve(*data, options);
            }
            if (!report.winnable()) {
                std::string why = "no seed of the draws wins it (" + std::to_string(kCheckSeeds) + " tried)";
                for (const auto& seed : report.seeds) {
                    if (seed.unsettled) {
                        why += "; seed " + std::to_string(seed.seed) + ": the board never settles after " +
                               seed.unsettledAt;
                        break;
                    }
                }
                errors.push_back({"", why});
            }
        }
        // Tested again because the search above may have added an error.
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

// The board goes to standard output even for a level that breaks a rule, so it can still be looked
// at; the errors go to standard error.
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

int SolveAll(const std::vector<Named>& files, const SolverOptions& options, bool table) {
    int bad = 0;
    if (table) {
        std::cout << "| level | winnable share | fewest moves | moves given |\n"
                  << "|---:|---:|---:|---:|\n";
    }
    for (const Named& file : files) {
        std::optional<InGame::LevelData> data;
        const std::vector<LevelError> errors = Check(file, data);
        // An invalid level counts as bad but gets no table row, and its errors go to standard
        // error, which keeps the printed table whole.
        if (!errors.empty()) {
            ++bad;
            for (const LevelError& error : errors) {
                std::cerr << "hayloft-level: " << InGame::Describe(file.name, error) << '\n';
            }
            continue;
        }
        const LevelReport report = LevelSolver::Solve(*data, options);
        // The share is taken of the seeds really tried, which are fewer than options.seeds when
        // stopAtFirstWin ends the search early.
        const int tried = static_cast<int>(report.seeds.size());
        const int fewest = report.fewestMoves();
        bad += report.winnable() ? 0 : 1;
        if (table) {
            std::cout << "| " << report.level << " | " << Percent(report.won(), tried) << " | "
                      << (fewest < 0 ? std::string("-") : std::to_string(fewest)) << " | "
                      << report.movesGiven << " |\n";
            continue;
        }
        std::cout << file.name << ": " << (report.winnable() ? "winnable" : "not winnable") << ", won "
                  << report.won() << " of " << tried << " seeds (" << Percent(report.won(), tried)
                  << "), fewest moves " << (fewest < 0 ? std::string("-") : std::to_string(fewest))
                  << ", moves given " << report.movesGiven << '\n';
        for (const auto& seed : report.seeds) {
            if (seed.unsettled) {
                std::cout << "  seed " << seed.seed << ": the board never settles after " << seed.unsettledAt
                          << '\n';
            }
        }
    }
    return bad == 0 ? 0 : 1;
}

// Every level of the game's data, named as messages call them; empty with the reason told when there
// is none.
std::vector<Named> ShippedLevels() {
    std::vector<Named> files;
    const std::filesystem::path root = engine::Resources::FindDataRoot();
    for (const std::filesystem::path& path : LevelFile::ListFolder(root / LevelFile::kFolder)) {
        files.push_back({path, std::string(LevelFile::kFolder) + "/" + path.filename().string()});
    }
    if (files.empty()) {
        std::cerr << "hayloft-level: no level files under " << (root / LevelFile::kFolder).string() << '\n';
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    // The game's own log (every tick, every shot) is not the tool's output.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        // Help that was asked for goes to standard output with status 0; a call without arguments
        // is a usage error, told on standard error with status 2.
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    // Any other number of arguments after show falls through to the usage at the end.
    if (args[0] == "show" && args.size() == 2) {
        return Show({args[1], args[1]});
    }
    if (args[0] == "check") {
        if (args.size() == 1) {
            const std::vector<Named> files = ShippedLevels();
            // Gaps count only for the full set of levels; files picked by hand, such as levels 7
            // and 9, may leave some out.
            return files.empty() ? 1 : CheckAll(files, true);
        }
        std::vector<Named> files;
        for (std::size_t i = 1; i < args.size(); ++i) {
            files.push_back({args[i], args[i]});
        }
        return CheckAll(files, false);
    }
    if (args[0] == "solve") {
        SolverOptions options;
        bool table = false;
        std::vector<Named> files;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--table") {
                table = true;
            } else if (args[i] == "--seeds") {
                int seeds = 0;
                // The bound is tested first, so --seeds as the last word prints the usage instead
                // of reading past the end.
                if (i + 1 >= args.size() || !ParseCount(args[i + 1], seeds)) {
                    std::fputs(kUsage, stderr);
                    return 2;
                }
                options.seeds = seeds;
                // Steps over the number, which would otherwise be taken for a file name.
                ++i;
            } else {
                files.push_back({args[i], args[i]});
            }
        }
        // Options alone do not count as files, so solve --table works on the game's own levels.
        if (files.empty()) {
            files = ShippedLevels();
            if (files.empty()) {
                return 1;
            }
        }
        return SolveAll(files, options, table);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
