/*
 * Tracks which pixels of each row have been drawn opaque, and fills in only the rest when a row
 * has to be settled. Begin starts a frame by marking every row as waiting; Covered then sets bits
 * through Mark, and Settle clears the gaps through ClearRow. `waiting_` tells whether a row is
 * still owed its clear, while `top_` and `bottom_` bound the rows worth looking at.
 */
#include "engine/backends/sdl/detail/deferred_clear.h"

#include <algorithm>
#include <bit>

namespace engine::detail {

void DeferredClear::Begin(SDL_Surface* surface, Uint32 colour) {
    surface_ = surface;
    colour_ = colour;
    // Rounded up, so a width of 65 takes two words a row.
    words_ = (surface->w + 63) / 64;
    covered_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(surface->h), 0);
    waiting_.assign(static_cast<std::size_t>(surface->h), 1);
    top_ = 0;
    bottom_ = surface->h;
}

void DeferredClear::Mark(int y, int left, int right) {
    std::uint64_t* bits = covered_.data() + static_cast<std::ptrdiff_t>(y) * words_;
    const int first = left >> 6;
    const int last = (right - 1) >> 6;
    // `from` keeps the bits at and after `left`, `to` those up to `right - 1`. For [60, 70), the
    // first word gets bits 60 to 63 and the second bits 0 to 5.
    const std::uint64_t from = ~std::uint64_t{0} << (left & 63);
    const std::uint64_t to = ~std::uint64_t{0} >> (63 - ((right - 1) & 63));
    if (first == last) {
        bits[first] |= from & to;
        return;
    }
    bits[first] |= from;
    std::fill(bits + first + 1, bits + last, ~std::uint64_t{0});
    bits[last] |= to;
}

void DeferredClear::ClearRow(int y) {
    const std::uint64_t* bits = covered_.data() + static_cast<std::ptrdiff_t>(y) * words_;
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    const int width = surface_->w;
    // Runs of uncovered pixels, found a word of bits at a time.
    int x = 0;
    while (x < width) {
        int word = x >> 6;
        // Bits before x are masked off, so the search cannot go back over pixels already dealt
        // with.
        std::uint64_t open = ~bits[word] & (~std::uint64_t{0} << (x & 63));
        while (open == 0 && ++word < words_) {
            open = ~bits[word];
        }
        if (open == 0) {
            return;
        }
        const int start = word * 64 + std::countr_zero(open);
        // Bits past the width are never marked and so look uncovered: a fully covered row 100
        // pixels wide gives a start of 100 here.
        if (start >= width) {
            return;
        }
        std::uint64_t shut = bits[word] & (~std::uint64_t{0} << (start & 63));
        while (shut == 0 && ++word < words_) {
            shut = bits[word];
        }
        const int end = shut == 0 ? width : std::min(width, word * 64 + std::countr_zero(shut));
        std::fill(pixels + start, pixels + end, colour_);
        x = end;
    }
}

void DeferredClear::Settle(int top, int bottom) {
    top = std::max(top, top_);
    bottom = std::min(bottom, bottom_);
    for (int y = top; y < bottom; ++y) {
        if (waiting_[static_cast<std::size_t>(y)] != 0) {
            ClearRow(y);
            // Once the flag is down, Covered ignores the row and a later Settle does not clear
            // over what has been drawn since.
            waiting_[static_cast<std::size_t>(y)] = 0;
        }
    }
    // Only settled rows at the two ends are trimmed; those in the middle stay within the bounds
    // and are passed over by their flag.
    while (top_ < bottom_ && waiting_[static_cast<std::size_t>(top_)] == 0) {
        ++top_;
    }
    while (bottom_ > top_ && waiting_[static_cast<std::size_t>(bottom_ - 1)] == 0) {
        --bottom_;
    }
}

}  // namespace engine::detail
