#include "engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {

int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
float g_dpi = Screen::kDefaultDpi;

}  // namespace

int Screen::width() {
    return g_width;
}

int Screen::height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

float Screen::dpi() {
    return g_dpi;
}

void Screen::SetDpi(float dotsPerInch) {
    g_dpi = dotsPerInch > 0.0f ? dotsPerInch : 0.0f;
}

}  // namespace engine
