#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/per_world.h"

namespace engine {
namespace {

// The running world's screen, as its backend or the harness set it.
PerWorld<int> g_width{Screen::kDefaultWidth};
PerWorld<int> g_height{Screen::kDefaultHeight};
PerWorld<float> g_dpi{Screen::kDefaultDpi};

}  // namespace

int Screen::width() {
    return *g_width;
}

int Screen::height() {
    return *g_height;
}

void Screen::SetResolution(int width, int height) {
    *g_width = std::max(width, 1);
    *g_height = std::max(height, 1);
}

float Screen::dpi() {
    return *g_dpi;
}

void Screen::SetDpi(float dotsPerInch) {
    *g_dpi = dotsPerInch > 0.0f ? dotsPerInch : 0.0f;
}

}  // namespace engine
