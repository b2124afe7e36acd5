/*
 * Picks an index by laying the weights end to end and finding the one in which a random number
 * falls.
 */
#include "foundation/kit/weighted_random.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/random.h"

namespace Zeth {

int WeightedRandom::DrawIndex(std::span<const int> weights, int minimumTotal) {
    std::int64_t sum = 0;
    for (const int weight : weights) {
        // Summed in 64 bits, since several large weights can exceed an int.
        sum += std::max(weight, 0);
    }
    const std::int64_t range = std::min<std::int64_t>(std::max<std::int64_t>(sum, minimumTotal), INT32_MAX);
    if (range <= 0) {
        return -1;
    }
    const std::int64_t r = engine::Random::Range(0, static_cast<int>(range));
    std::int64_t running = 0;
    // With weights 10 and 30 and a minimum of 100, r below 10 gives index 0, 10 to 39 gives 1, and
    // from 40 on nothing is found.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int weight = std::max(weights[i], 0);
        running += weight;
        if (weight > 0 && running > r) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Zeth
