#include "engine/backends/sdl/detail/triangle_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine::detail {
namespace {

constexpr int kSide = 48;

// A surface with SDL's software renderer over it, as the screenshots draw.
struct Canvas {
    Canvas()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Clear(const SDL_Rect* clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetClipRect(renderer, clip);
        SDL_RenderFlush(renderer);
    }
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Draws the fan over the corners with SDL's software renderer, as the backend gave it shapes.
void RendererFan(Canvas& canvas, const std::vector<SDL_FPoint>& corners, SDL_Color colour) {
    std::vector<SDL_Vertex> vertices;
    for (const SDL_FPoint& p : corners) {
        vertices.push_back({p, colour, {0.0f, 0.0f}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(canvas.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderFlush(canvas.renderer);
}

// The same fan through the spans: corners cut to whole pixels, taken from the first.
std::vector<PixelSpan> SpansOf(const std::vector<SDL_FPoint>& corners, SDL_Point* origin) {
    std::vector<SDL_Point> relative;
    for (const SDL_FPoint& p : corners) {
        const SDL_Point cut{static_cast<int>(p.x), static_cast<int>(p.y)};
        if (relative.empty()) {
            *origin = cut;
        }
        relative.push_back({cut.x - origin->x, cut.y - origin->y});
    }
    std::vector<PixelSpan> spans;
    FanSpans(relative, spans);
    return spans;
}

// The first pixel where the two canvases differ, or "".
std::string FirstDifference(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return std::string("(") + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

// Shapes as the backend cuts them, and the awkward ones: round outlines of many corners at fractions
// of pixels, slivers, flat and repeated corners, both windings, corners off the surface, with and
// without a clip.
std::vector<std::vector<SDL_FPoint>> Shapes() {
    std::mt19937 random(20);
    std::uniform_real_distribution<float> coordinate(-8.0f, kSide + 8.0f);
    std::uniform_real_distribution<float> radius(1.0f, 26.0f);
    std::vector<std::vector<SDL_FPoint>> shapes = {
        {{4, 4}, {40, 4}, {40, 30}, {4, 30}},  // a rectangle on whole pixels
        {{4.5f, 4.5f}, {40.7f, 4.2f}, {40.7f, 30.9f}, {4.5f, 30.9f}},
        {{24, 2}, {44, 24}, {24, 46}, {4, 24}},    // a diamond
        {{3, 3}, {45, 4}, {3, 5}},                 // a sliver
        {{10, 10}, {20, 20}, {30, 30}, {10, 30}},  // a flat first triangle
        {{10, 10}, {10, 10}, {30, 12}, {20, 40}},  // a repeated corner
        {{4, 30}, {40, 30}, {40, 4}, {4, 4}},      // clockwise on the screen
        {{-20, -5}, {60, 10}, {30, 70}},           // past every side
    };
    for (int n = 0; n < 60; ++n) {
        const float cx = coordinate(random);
        const float cy = coordinate(random);
        const float rx = radius(random);
        const float ry = radius(random);
        const int corners = 3 + n % 40;
        const float turn = n % 2 == 0 ? 1.0f : -1.0f;
        std::vector<SDL_FPoint> shape;
        for (int i = 0; i < corners; ++i) {
            const float a = turn * 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
            shape.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        shapes.push_back(shape);
    }
    return shapes;
}

TEST(TriangleFill, FansCoverThePixelsTheSoftwareRendererCovers) {
    Canvas renderer;
    Canvas spans;
    const SDL_Color white{255, 255, 255, 255};
    const Uint32 pixel = SDL_MapRGBA(spans.surface->format, 255, 255, 255, 255);
    const SDL_Rect clip{7, 5, 29, 33};
    const SDL_Rect whole{0, 0, kSide, kSide};
    int drawn = 0;
    for (const auto& shape : Shapes()) {
        for (const SDL_Rect* clipped : {static_cast<const SDL_Rect*>(nullptr), &clip}) {
            renderer.Clear(clipped);
            spans.Clear(clipped);
            RendererFan(renderer, shape, white);
            SDL_Point origin{};
            const auto rows = SpansOf(shape, &origin);
            FillSpans(spans.surface, clipped != nullptr ? *clipped : whole, origin, rows, pixel);
            EXPECT_EQ(FirstDifference(renderer, spans), "")
                << "shape of " << shape.size() << " corners from (" << shape[0].x << ", " << shape[0].y << ")"
                << (clipped != nullptr ? ", clipped" : "");
            drawn += rows.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(drawn, 100);  // most shapes reach the surface
}

// An outline and the shape inside it, each pixel written once, as the one drawn over the other; and
// the cache gives a shape's rows once for every place it stands.
TEST(TriangleFill, RingsAndCachedShapesGiveThePixelsOfTheirParts) {
    Canvas layered;
    Canvas ring;
    const SDL_Rect whole{0, 0, kSide, kSide};
    const Uint32 outer = SDL_MapRGBA(ring.surface->format, 200, 100, 0, 255);
    const Uint32 inner = SDL_MapRGBA(ring.surface->format, 0, 100, 200, 255);
    FanSpansCache cache;
    std::vector<SDL_FPoint> big;
    std::vector<SDL_FPoint> small;
    for (int i = 0; i < 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        big.push_back({20.3f + 15.0f * std::cos(a), 22.6f + 12.0f * std::sin(a)});
        small.push_back({20.3f + 12.0f * std::cos(a), 22.6f + 9.0f * std::sin(a)});
    }
    SDL_Point bigAt{};
    SDL_Point smallAt{};
    const auto bigRows = SpansOf(big, &bigAt);
    const auto smallRows = SpansOf(small, &smallAt);
    for (const int shift : {0, 3, 11}) {
        layered.Clear(nullptr);
        ring.Clear(nullptr);
        const SDL_Point outerAt{bigAt.x + shift, bigAt.y + shift};
        const SDL_Point innerAt{smallAt.x + shift, smallAt.y + shift};
        FillSpans(layered.surface, whole, outerAt, bigRows, outer);
        FillSpans(layered.surface, whole, innerAt, smallRows, inner);
        std::vector<SDL_Point> relative;
        for (const SDL_FPoint& p : big) {
            relative.push_back({static_cast<int>(p.x) - bigAt.x, static_cast<int>(p.y) - bigAt.y});
        }
        const auto cached = cache.Of(relative);
        ASSERT_EQ(cached.size(), bigRows.size());
        FillRing(ring.surface, whole, outerAt, cached, outer, innerAt, smallRows, inner);
        EXPECT_EQ(FirstDifference(layered, ring), "") << "moved by " << shift;
    }
}

}  // namespace
}  // namespace engine::detail
