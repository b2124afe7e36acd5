#include "engine/backends/sdl/detail/triangle_fill.h"

#include <algorithm>
#include <cstdint>

namespace engine::detail {
namespace {

// Corners and pixel centres in half pixels, as the software renderer keeps them: a corner at twice
// its pixel, a pixel's centre at twice its pixel plus one.
struct Half {
    std::int64_t x;
    std::int64_t y;
};

std::int64_t Cross(Half a, Half b, std::int64_t x, std::int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

bool IsTopLeft(Half a, Half b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

constexpr int kFarthest = 1 << 20;  // pixels from the origin; beyond, the caller lets SDL draw

}  // namespace

bool FillTriangle(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point pa, SDL_Point pb, SDL_Point pc,
                  Uint32 colour) {
    for (const SDL_Point& p : {pa, pb, pc}) {
        if (p.x < -kFarthest || p.x > kFarthest || p.y < -kFarthest || p.y > kFarthest) {
            return false;
        }
    }
    const Half d0{2 * std::int64_t{pa.x}, 2 * std::int64_t{pa.y}};
    const Half d1{2 * std::int64_t{pb.x}, 2 * std::int64_t{pb.y}};
    const Half d2{2 * std::int64_t{pc.x}, 2 * std::int64_t{pc.y}};
    const std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) {
        return true;
    }
    const bool clockwise = area > 0;
    // The bounding box in whole pixels, then the surface and the clip.
    const std::int64_t minX = std::min({d0.x, d1.x, d2.x});
    const std::int64_t maxX = std::max({d0.x, d1.x, d2.x});
    const std::int64_t minY = std::min({d0.y, d1.y, d2.y});
    const std::int64_t maxY = std::max({d0.y, d1.y, d2.y});
    std::int64_t left = minX >> 1;
    std::int64_t right = left + ((maxX - minX) >> 1);  // past the last column
    std::int64_t top = minY >> 1;
    std::int64_t bottom = top + ((maxY - minY) >> 1);
    left = std::max<std::int64_t>({left, 0, clip.x});
    top = std::max<std::int64_t>({top, 0, clip.y});
    right = std::min<std::int64_t>({right, surface->w, std::int64_t{clip.x} + clip.w});
    bottom = std::min<std::int64_t>({bottom, surface->h, std::int64_t{clip.y} + clip.h});
    if (left >= right || top >= bottom) {
        return true;
    }
    // Each edge (from, to) keeps the pixels where sign * Cross(from, to, centre) + bias >= 0.
    struct Edge {
        Half from;
        Half to;
        std::int64_t bias;
    };
    const std::int64_t sign = clockwise ? 1 : -1;
    const Edge edges[3] = {{d1, d2, IsTopLeft(d1, d2, clockwise) ? 0 : -1},
                           {d2, d0, IsTopLeft(d2, d0, clockwise) ? 0 : -1},
                           {d0, d1, IsTopLeft(d0, d1, clockwise) ? 0 : -1}};
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (std::int64_t y = top; y < bottom; ++y) {
        const std::int64_t centreY = 2 * y + 1;
        std::int64_t first = left;
        std::int64_t last = right - 1;
        for (const Edge& e : edges) {
            // At the centre of column x: value = slope * x + offset.
            const std::int64_t dy = e.to.y - e.from.y;
            const std::int64_t atZero = Cross(e.from, e.to, 1, centreY);
            const std::int64_t offset = sign * atZero + e.bias;
            const std::int64_t slope = -2 * sign * dy;
            if (slope == 0) {
                if (offset < 0) {
                    first = last + 1;
                }
            } else if (slope > 0) {
                first = std::max(first, -FloorDiv(offset, slope));  // x >= ceil(-offset / slope)
            } else {
                last = std::min(last, FloorDiv(offset, -slope));  // x <= floor(offset / -slope)
            }
        }
        if (first <= last) {
            auto* row = reinterpret_cast<Uint32*>(pixels + y * surface->pitch);
            std::fill(row + first, row + last + 1, colour);
        }
    }
    return true;
}

}  // namespace engine::detail
