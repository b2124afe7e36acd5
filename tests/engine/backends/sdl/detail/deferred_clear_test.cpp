#include "engine/backends/sdl/detail/deferred_clear.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/detail/triangle_fill.h"

namespace engine::detail {
namespace {

constexpr int kWidth = 150;  // rows of more than two words of bits
constexpr int kHeight = 40;

struct Surface {
    Surface() : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(surface); }
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface;
};

// Rows of pixels: a block from x to x + width over rows [y, y + height).
std::vector<PixelSpan> Block(int x, int y, int width, int height) {
    std::vector<PixelSpan> spans;
    for (int row = y; row < y + height; ++row) {
        spans.push_back({row, x, x + width});
    }
    return spans;
}

std::string FirstDifference(const Surface& a, const Surface& b) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return testing::PrintToString(std::make_pair(x, y));
            }
        }
    }
    return "";
}

// The clear put off under shapes that cover some of it (across words of bits, at the surface's edges,
// clipped, as rings), settled on some rows midway and over the rest at the end, leaves the pixels of
// a clear drawn first.
TEST(DeferredClear, LeavesThePixelsOfAClearDrawnFirst) {
    const Uint32 background = 0xff203040;
    const Uint32 colours[] = {0xffff0000, 0xff00ff00, 0xff0000ff};
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    const SDL_Rect clip{10, 3, 100, 30};
    struct Case {
        const char* name;
        std::vector<std::vector<PixelSpan>> shapes;
        bool ring;  // the first two shapes as an outline and its inside
        int settleTop;
        int settleBottom;  // rows settled after the first shape
    };
    const std::vector<Case> cases = {
        {"nothing drawn", {}, false, 0, 0},
        {"one block within a word", {Block(3, 2, 20, 5)}, false, 0, 0},
        {"blocks meeting across words",
         {Block(60, 0, 10, 40), Block(70, 0, 80, 40), Block(0, 0, 60, 20)},
         false,
         0,
         0},
        {"past the edges", {Block(-5, -3, 200, 6), Block(140, 30, 30, 20)}, false, 0, 0},
        {"settled midway", {Block(5, 5, 100, 20), Block(20, 10, 50, 25)}, false, 8, 15},
        {"a ring", {Block(30, 10, 40, 20), Block(32, 12, 36, 16), Block(128, 1, 1, 38)}, true, 0, 0},
        {"a ring settled midway", {Block(30, 10, 40, 20), Block(32, 12, 36, 16)}, true, 0, kHeight},
    };
    for (const SDL_Rect* bounds : {&whole, &clip}) {
        for (const Case& c : cases) {
            Surface drawn;
            Surface put;
            SDL_FillRect(drawn.surface, nullptr, background);
            SDL_FillRect(put.surface, nullptr, 0xffffffff);  // the last frame
            DeferredClear clear;
            clear.Begin(put.surface, background);
            std::size_t i = 0;
            if (c.ring) {
                FillSpans(drawn.surface, *bounds, {0, 0}, c.shapes[0], colours[0]);
                FillSpans(drawn.surface, *bounds, {0, 0}, c.shapes[1], colours[1]);
                FillRing(put.surface, *bounds, {0, 0}, c.shapes[0], colours[0], {0, 0}, c.shapes[1],
                         colours[1], &clear);
                clear.Settle(c.settleTop, c.settleBottom);
                i = 2;
            }
            for (; i < c.shapes.size(); ++i) {
                FillSpans(drawn.surface, *bounds, {0, 0}, c.shapes[i], colours[i % 3]);
                FillSpans(put.surface, *bounds, {0, 0}, c.shapes[i], colours[i % 3], &clear);
                if (i == 0) {
                    clear.Settle(c.settleTop, c.settleBottom);
                }
            }
            clear.SettleAll();
            EXPECT_EQ(FirstDifference(drawn, put), "") << c.name << (bounds == &clip ? ", clipped" : "");
        }
    }
}

}  // namespace
}  // namespace engine::detail
