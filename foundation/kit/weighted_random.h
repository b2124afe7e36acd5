#pragma once

#include <span>

namespace Zeth {

// Weighted picks on the world's uniform random ranges.
class WeightedRandom {
  public:
    // An index drawn in proportion to its weight, or -1. The draw covers the weights' sum, or
    // `minimumTotal` when that is larger, so that (for percentages with a minimum of 100) the share
    // short of the total finds nothing. Weights of 0 or less are never drawn.
    [[nodiscard]] static int DrawIndex(std::span<const int> weights, int minimumTotal = 0);
};

}  // namespace Zeth
