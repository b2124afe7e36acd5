#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

// The frame's clear of a surface, put off row by row: the opaque shapes drawn first write over it, and
// a row is cleared only where they left it uncovered, once something is to be blended over the row or
// the frame ends. A farm's cells cover half the screen: their pixels are then written once, not twice.
class DeferredClear {
  public:
    // Every row of the surface waits for `colour` (in the surface's format).
    void Begin(SDL_Surface* surface, Uint32 colour);
    // Pixels [left, right) of row y (within the surface, left < right) now hold what was drawn opaque
    // over the clear.
    void Covered(int y, int left, int right) {
        if (y >= top_ && y < bottom_ && waiting_[static_cast<std::size_t>(y)] != 0) {
            Mark(y, left, right);
        }
    }
    // Whether any of rows [top, bottom) still waits.
    [[nodiscard]] bool Waits(int top, int bottom) const { return top < bottom_ && bottom > top_; }
    // Rows [top, bottom) are cleared now where nothing covered them: something else is drawn there.
    void Settle(int top, int bottom);
    void SettleAll() { Settle(top_, bottom_); }

  private:
    void Mark(int y, int left, int right);
    void ClearRow(int y);

    // A bit for each pixel of a waiting row, set where it is covered: kept for the capacity.
    std::vector<std::uint64_t> covered_;
    std::vector<std::uint8_t> waiting_;  // by row
    SDL_Surface* surface_ = nullptr;
    Uint32 colour_ = 0;
    int words_ = 0;  // of a row
    int top_ = 0;    // no row outside [top_, bottom_) waits
    int bottom_ = 0;
};

}  // namespace engine::detail
