#pragma once

#include <SDL.h>

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// One row of pixels a shape covers: columns [left, right) of row y.
struct PixelSpan {
    int y;
    int left;
    int right;
};

// The pixels SDL's software renderer covers when it fills the fan of triangles (0, i, i + 1) over
// these whole-pixel corners with one colour and no blending: a pixel whose centre is inside a
// triangle, or on one of its edges that is a top or a left one; none for a flat triangle. Replaces
// `out` with those rows, sorted by row, spans of one row apart. Corners are at most 1 << 20 pixels
// from the origin (further out its sums would not be the renderer's).
void FanSpans(std::span<const SDL_Point> corners, std::vector<PixelSpan>& out);

// Fills the spans, moved by `offset`, into a surface of 32 bits a pixel, within `clip` and the
// surface. `colour` is in the surface's format.
void FillSpans(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point offset, std::span<const PixelSpan> spans,
               Uint32 colour);

// A shape with its outline: `outer` (moved by outerOffset) in `outerColour`, then `inner` over it in
// `innerColour`, each pixel written once: the same pixels as FillSpans of the one, then the other.
void FillRing(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point outerOffset,
              std::span<const PixelSpan> outer, Uint32 outerColour, SDL_Point innerOffset,
              std::span<const PixelSpan> inner, Uint32 innerColour);

// Fills the whole surface (of 32 bits a pixel) with `colour`, in its format, as SDL's clear does, but
// with ordinary stores: SDL's bypass the cache, and the frame's shapes are drawn over it next.
void FillSurface(SDL_Surface* surface, Uint32 colour);

// The spans of the shapes drawn, by their corners relative to the first: a farm draws the same few
// shapes at many places, and whole-pixel corners moved by whole pixels cover the same pixels moved.
class FanSpansCache {
  public:
    // The spans of the fan over corners whose first is {0, 0}; valid until EndFrame.
    [[nodiscard]] std::span<const PixelSpan> Of(std::span<const SDL_Point> relative);
    // Forgets every shape once there are too many.
    void EndFrame();

  private:
    static constexpr std::size_t kMostShapes = 4096;  // then forgotten all at once

    std::unordered_map<std::string, std::vector<PixelSpan>> known_;
    std::string key_;
};

}  // namespace engine::detail
