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

// The rows of one triangle, appended.
void TriangleSpans(SDL_Point pa, SDL_Point pb, SDL_Point pc, std::vector<PixelSpan>& out) {
    const Half d0{2 * std::int64_t{pa.x}, 2 * std::int64_t{pa.y}};
    const Half d1{2 * std::int64_t{pb.x}, 2 * std::int64_t{pb.y}};
    const Half d2{2 * std::int64_t{pc.x}, 2 * std::int64_t{pc.y}};
    const std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) {
        return;
    }
    const bool clockwise = area > 0;
    // The bounding box in whole pixels, as the renderer takes it.
    const std::int64_t minX = std::min({d0.x, d1.x, d2.x});
    const std::int64_t maxX = std::max({d0.x, d1.x, d2.x});
    const std::int64_t minY = std::min({d0.y, d1.y, d2.y});
    const std::int64_t maxY = std::max({d0.y, d1.y, d2.y});
    const std::int64_t left = minX >> 1;
    const std::int64_t right = left + ((maxX - minX) >> 1);  // past the last column
    const std::int64_t top = minY >> 1;
    const std::int64_t bottom = top + ((maxY - minY) >> 1);
    // Each edge (from, to) keeps the pixels where sign * Cross(from, to, centre) + bias >= 0: along
    // a row, slope * x + offset >= 0.
    struct Edge {
        Half from;
        Half to;
        std::int64_t bias;
    };
    const std::int64_t sign = clockwise ? 1 : -1;
    const Edge edges[3] = {{d1, d2, IsTopLeft(d1, d2, clockwise) ? 0 : -1},
                           {d2, d0, IsTopLeft(d2, d0, clockwise) ? 0 : -1},
                           {d0, d1, IsTopLeft(d0, d1, clockwise) ? 0 : -1}};
    for (std::int64_t y = top; y < bottom; ++y) {
        const std::int64_t centreY = 2 * y + 1;
        std::int64_t first = left;
        std::int64_t last = right - 1;
        for (const Edge& e : edges) {
            const std::int64_t offset = sign * Cross(e.from, e.to, 1, centreY) + e.bias;
            const std::int64_t slope = -2 * sign * (e.to.y - e.from.y);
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
            out.push_back({static_cast<int>(y), static_cast<int>(first), static_cast<int>(last + 1)});
        }
    }
}

}  // namespace

void FanSpans(std::span<const SDL_Point> corners, std::vector<PixelSpan>& out) {
    out.clear();
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        TriangleSpans(corners[0], corners[i], corners[i + 1], out);
    }
    // One span a row where the triangles' spans touch or overlap (a fan of a round shape, cut to
    // whole pixels, can leave a row in two pieces: they stay two).
    std::sort(out.begin(), out.end(), [](const PixelSpan& a, const PixelSpan& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (kept > 0 && out[kept - 1].y == out[i].y && out[i].left <= out[kept - 1].right) {
            out[kept - 1].right = std::max(out[kept - 1].right, out[i].right);
        } else {
            out[kept++] = out[i];
        }
    }
    out.resize(kept);
}

namespace {

// Pixels [left, right) of rows [top, bottom).
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// Where the spans reach, moved by `offset`. They are sorted by row.
Box BoundsOf(std::span<const PixelSpan> spans, SDL_Point offset) {
    Box box{spans.front().left, spans.front().y, spans.front().right, spans.back().y + 1};
    for (const PixelSpan& span : spans) {
        box.left = std::min(box.left, span.left);
        box.right = std::max(box.right, span.right);
    }
    return {box.left + offset.x, box.top + offset.y, box.right + offset.x, box.bottom + offset.y};
}

// The surface's rows within the clip and the surface. A shape wholly inside is filled without
// clipping each span: the farm's are.
class Rows {
  public:
    Rows(SDL_Surface* surface, const SDL_Rect& clip, const Box& shape)
        : pixels_(static_cast<Uint8*>(surface->pixels)),
          pitch_(surface->pitch),
          top_(std::max(0, clip.y)),
          bottom_(std::min(surface->h, clip.y + clip.h)),
          left_(std::max(0, clip.x)),
          right_(std::min(surface->w, clip.x + clip.w)),
          inside_(shape.left >= left_ && shape.right <= right_ && shape.top >= top_ &&
                  shape.bottom <= bottom_) {}

    [[nodiscard]] bool inside() const { return inside_; }

    // Pixels [from, to) of row y; `kInside`: the shape is inside, nothing to clip.
    template <bool kInside>
    void Fill(int y, int from, int to, Uint32 colour) const {
        if constexpr (!kInside) {
            from = std::max(left_, from);
            to = std::min(right_, to);
            if (y < top_ || y >= bottom_ || from >= to) {
                return;
            }
        }
        Uint32* row = Row(y);
        const int count = to - from;
        if (count <= 4) {  // an outline's side: a pixel or two
            for (int i = 0; i < count; ++i) {
                row[from + i] = colour;
            }
        } else {
            std::fill(row + from, row + to, colour);
        }
    }

  private:
    [[nodiscard]] Uint32* Row(int y) const {
        return reinterpret_cast<Uint32*>(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_);
    }

    Uint8* pixels_;
    int pitch_;
    int top_;
    int bottom_;
    int left_;
    int right_;
    bool inside_;
};

template <bool kInside>
void FillRows(const Rows& rows, SDL_Point offset, std::span<const PixelSpan> spans, Uint32 colour) {
    for (const PixelSpan& span : spans) {
        rows.Fill<kInside>(span.y + offset.y, span.left + offset.x, span.right + offset.x, colour);
    }
}

template <bool kInside>
void FillRingRows(const Rows& rows, SDL_Point outerOffset, std::span<const PixelSpan> outer,
                  Uint32 outerColour, SDL_Point innerOffset, std::span<const PixelSpan> inner) {
    std::size_t first = 0;  // the inner spans of the row at hand start here
    for (const PixelSpan& span : outer) {
        const int y = span.y + outerOffset.y;
        while (first < inner.size() && inner[first].y + innerOffset.y < y) {
            ++first;
        }
        // The outer span less the inner spans of its row, which are sorted.
        int x = span.left + outerOffset.x;
        const int end = span.right + outerOffset.x;
        for (std::size_t k = first; k < inner.size() && inner[k].y + innerOffset.y == y && x < end; ++k) {
            const int left = inner[k].left + innerOffset.x;
            if (left > x) {
                rows.Fill<kInside>(y, x, std::min(left, end), outerColour);
            }
            x = std::max(x, inner[k].right + innerOffset.x);
        }
        if (x < end) {
            rows.Fill<kInside>(y, x, end, outerColour);
        }
    }
}

}  // namespace

void FillSpans(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point offset, std::span<const PixelSpan> spans,
               Uint32 colour) {
    if (spans.empty()) {
        return;
    }
    const Rows rows(surface, clip, BoundsOf(spans, offset));
    if (rows.inside()) {
        FillRows<true>(rows, offset, spans, colour);
    } else {
        FillRows<false>(rows, offset, spans, colour);
    }
}

void FillRing(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point outerOffset,
              std::span<const PixelSpan> outer, Uint32 outerColour, SDL_Point innerOffset,
              std::span<const PixelSpan> inner, Uint32 innerColour) {
    if (!outer.empty()) {
        const Rows rows(surface, clip, BoundsOf(outer, outerOffset));
        if (rows.inside()) {
            FillRingRows<true>(rows, outerOffset, outer, outerColour, innerOffset, inner);
        } else {
            FillRingRows<false>(rows, outerOffset, outer, outerColour, innerOffset, inner);
        }
    }
    FillSpans(surface, clip, innerOffset, inner, innerColour);
}

void FillSurface(SDL_Surface* surface, Uint32 colour) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::fill(row, row + surface->w, colour);
    }
}

std::span<const PixelSpan> FanSpansCache::Of(std::span<const SDL_Point> relative) {
    key_.assign(reinterpret_cast<const char*>(relative.data()), relative.size_bytes());
    auto found = known_.find(key_);
    if (found == known_.end()) {
        std::vector<PixelSpan> spans;
        FanSpans(relative, spans);
        found = known_.emplace(key_, std::move(spans)).first;
    }
    return found->second;
}

void FanSpansCache::EndFrame() {
    if (known_.size() >= kMostShapes) {
        known_.clear();
    }
}

}  // namespace engine::detail
