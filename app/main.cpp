// The hayloft executable: the window, or a headless run (frames, a script or a screenshot).

#include <cstdio>
#include <string>

#include "app/game_run.h"
#include "app/options.h"

#if HAYLOFT_MIMALLOC
#include <mimalloc.h>

namespace {

// The heap in 2 MiB pages where the system hands them out (transparent huge pages): a quit ends
// the process without taking the world down, and the system frees a 5,000-item farm's 135 MB of
// heap in 70 pieces rather than in 35,000 small pages, which took longer than the quit itself.
// Set before anything allocates: set in main, they missed the allocator's first 32 MiB (taken
// while the libraries start) and the first blocks of the threads after the first, which the
// allocator otherwise leaves in small pages (half of that farm's heap in all).
void UseLargePages(int /*argc*/, char** /*argv*/, char** /*envp*/) {
    mi_option_enable(mi_option_large_os_pages);
    mi_option_set(mi_option_eager_commit_delay, 0);
}

// The functions of .preinit_array run before any library's initialisers, so before the first
// allocation.
using Initialiser = void (*)(int, char**, char**);
[[gnu::section(".preinit_array"), gnu::used]] const Initialiser kUseLargePages = &UseLargePages;

}  // namespace
#endif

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
