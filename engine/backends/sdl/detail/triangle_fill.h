#pragma once

#include <SDL.h>

namespace engine::detail {

// Fills a triangle of whole-pixel corners with one colour, without blending, into a surface of 32
// bits a pixel: the same pixels as SDL's software renderer covers for such a triangle (a pixel whose
// centre is inside, or on an edge that is a top or a left one; none for a flat triangle), within the
// clip rectangle and the surface, row by row instead of pixel by pixel. `colour` is in the surface's
// format. False, and nothing drawn, for corners so far out that its sums could overflow.
bool FillTriangle(SDL_Surface* surface, const SDL_Rect& clip, SDL_Point a, SDL_Point b, SDL_Point c,
                  Uint32 colour);

}  // namespace engine::detail
