/*
 * Turns the command line into an Options value, or into nothing plus a reason. ParseArguments
 * walks the arguments once from left to right, and two local helpers fetch the value that follows
 * an option. The first bad argument ends the parse, and rules between options are checked after
 * the loop, when all are known. A repeated option overwrites its earlier value.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace app {

// The extern declaration in the header gives this const array external linkage; without it, main
// could not link to it.
const char kUsage[] =
    "usage: hayloft [--frames N] [--data-dir DIR] [--seed N]\n"
    "       hayloft --headless [--frames N | --script FILE | --screenshot FILE] [--data-dir DIR] [--seed N]\n"
    "  (no option)        open a window and play\n"
    "  --headless         run without a window\n"
    "  --frames N         run N frames, then quit (headless: N frames of 1/60 s, as fast as possible)\n"
    "  --script FILE      run the steps of FILE without a window, then quit\n"
    "  --screenshot FILE  write the first frame after loading as a PNG without a window, then quit\n"
    "  --data-dir DIR     keep preferences and saves in DIR (default: $XDG_DATA_HOME/hayloft)\n"
    "  --seed N           draw every random choice from seed N (0 to 4294967295), so that a headless\n"
    "                     run repeats itself\n"
    "  --help             show this text\n";

std::optional<Options> ParseArguments(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i onto it, so the loop does not read it as an option.
        // For "--frames 60" at i = 1 it returns "60" and leaves i at 2. It takes whatever follows:
        // in "--frames --headless" the second word becomes the value and then fails as a number.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        // Tells a missing value from an empty one, each with its own message, and writes to the
        // option only on success.
        auto path = [&](std::optional<std::filesystem::path>& into, const char* what) {
            const auto text = value();
            if (!text) {
                return false;
            }
            if (text->empty()) {
                error = std::string(arg) + " needs " + what;
                return false;
            }
            into = std::filesystem::path(*text);
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so "--help --bogus" is still an error.
            options.help = true;
        } else if (arg == "--frames") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            int frames = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
            // from_chars stops at the first character that does not fit, so the end must be
            // checked too: "12x" parses 12 but is refused. A negative number parses and fails the
            // last test.
            if (ec != std::errc() || end != text->data() + text->size() || frames < 0) {
                error =
                    "--frames needs a whole number of frames, 0 or more, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seed") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            std::uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
            // For an unsigned type from_chars accepts no minus sign, so "-1" is refused, and
            // 4294967296 is refused as out of range.
            if (ec != std::errc() || end != text->data() + text->size() || text->empty()) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!path(options.dataDir, "a folder")) {
                return std::nullopt;
            }
        } else if (arg == "--script") {
            if (!path(options.script, "a file")) {
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!path(options.screenshot, "a file")) {
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Counts the options that were given, not their values: "--frames 0" counts as one.
    const int ends = (options.frames ? 1 : 0) + (options.script ? 1 : 0) + (options.screenshot ? 1 : 0);
    if (ends > 1) {
        error = "--frames, --script and --screenshot each end the run: give one of them";
        return std::nullopt;
    }
    // --frames alone does not imply headless, as a window run can have a frame count too.
    if (options.script || options.screenshot) {
        options.headless = true;
    }
    return options;
}

}  // namespace app
