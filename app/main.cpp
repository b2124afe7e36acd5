// The hayloft executable: the window, or a headless run (frames, a script or a screenshot).

#include <cstdio>
#include <string>

#include "app/game_run.h"
#include "app/options.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseArguments(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "hayloft: %s\n%s", error.c_str(), app::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(app::kUsage, stdout);
        return 0;
    }
    return options->headless ? app::RunHeadless(*options) : app::RunWindow(*options);
}
