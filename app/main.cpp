// The hayloft executable: the window, or a headless run (frames, a script or a screenshot).

#include <cstdio>
#include <string>

#include "app/game_run.h"
#include "app/options.h"

#if HAYLOFT_MIMALLOC
#include <mimalloc.h>
#endif

int main(int argc, char** argv) {
#if HAYLOFT_MIMALLOC
    // The heap in 2 MiB pages where the system hands them out (transparent huge pages): a quit ends
    // the process without taking the world down, and the system then frees a 5,000-item farm's
    // 150 MB in 70 pieces rather than in 37,000 small pages, which took longer than the quit itself.
    mi_option_enable(mi_option_large_os_pages);
#endif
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
