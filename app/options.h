#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

extern const char kUsage[];

// What the command line asks for.
struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;                        // run that many frames, then quit
    std::optional<std::filesystem::path> dataDir;     // the persistent folder
    std::optional<std::filesystem::path> script;      // headless: run its steps, then quit
    std::optional<std::filesystem::path> screenshot;  // headless: the first frame as a PNG, then quit
    std::optional<std::uint32_t> seed;                // every random draw of the run from this seed
};

// Empty, with the reason in `error`, for arguments the game does not know or that do not go together.
// --script and --screenshot run headless.
[[nodiscard]] std::optional<Options> ParseArguments(int argc, const char* const* argv, std::string& error);

}  // namespace app
