// The hayloft executable: argument parsing, the desktop loop and the headless runner.

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/backends/headless/headless_systems.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "scenes/scene_list.h"

namespace {

constexpr char kUsage[] =
    "usage: hayloft [--headless] [--frames N] [--data-dir DIR]\n"
    "  --headless      run without a window\n"
    "  --frames N      run N frames of 1/60 s as fast as possible, then quit\n"
    "  --data-dir DIR  keep preferences and saves in DIR (default: $XDG_DATA_HOME/hayloft)\n"
    "  --help          show this text\n";

constexpr double kFrameTime = 1.0 / 60.0;  // s, headless frames and the pace of the loop

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;
    std::optional<std::filesystem::path> dataDir;
};

// Empty, with the reason in `error`, for arguments the game does not know.
std::optional<Options> ParseArguments(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            int frames = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), frames);
            if (ec != std::errc() || end != text->data() + text->size() || frames < 0) {
                error =
                    "--frames needs a whole number of frames, 0 or more, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--data-dir") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            if (text->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            options.dataDir = std::filesystem::path(*text);
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) {
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseArguments(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "hayloft: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options->headless) {
        std::fputs("hayloft: the window front end is not built yet; running headless (Ctrl-C quits)\n",
                   stderr);
    }

    const auto dataFolder = engine::ResolveDataFolder(options->dataDir, &error);
    if (!dataFolder) {
        std::fprintf(stderr, "hayloft: no data folder: %s\n", error.c_str());
        return 1;
    }

    engine::WorldOptions worldOptions;
    worldOptions.dataFolder = *dataFolder;
    worldOptions.headless = true;
    engine::World world(std::move(worldOptions));
    (void)engine::AddHeadlessSystems(world);
    scenes::RegisterAll();
    if (engine::SceneManager::LoadSceneAsync("LoaderScene") == nullptr) {
        std::fputs("hayloft: the scene \"LoaderScene\" is missing\n", stderr);
        return 1;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    auto running = [&world] { return g_stop == 0 && !world.quitRequested(); };

    if (options->frames) {
        // Headless runs are deterministic: fixed frames, no waiting.
        for (int i = 0; i < *options->frames && running(); ++i) {
            world.Step(kFrameTime);
        }
    } else {
        // Until quit: headless in fixed frames, otherwise by the real time that passed (the world
        // clamps long frames), paced at 60 frames a second.
        using Clock = std::chrono::steady_clock;
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
        auto last = Clock::now();
        auto next = last;
        while (running()) {
            const auto now = Clock::now();
            const double elapsed = std::chrono::duration<double>(now - last).count();
            last = now;
            world.Step(options->headless ? kFrameTime : elapsed);
            next += period;
            if (next < Clock::now()) {
                next = Clock::now();
            }
            std::this_thread::sleep_until(next);
        }
    }
    world.Quit();
    return 0;
}
