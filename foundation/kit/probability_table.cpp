/*
 * Draws one entry by copying the weights into a parallel list, so that the drawn index fits the
 * entries too.
 */
#include "foundation/kit/probability_table.h"

#include "foundation/kit/weighted_random.h"

namespace Zeth::Probability {

const ProbabilityItem* ProbabilityTable::GetRandom() const {
    if (probabilityItems_.empty()) {
        return nullptr;
    }
    std::vector<int> weights;
    weights.reserve(probabilityItems_.size());
    for (const ProbabilityItem& item : probabilityItems_) {
        weights.push_back(item.probability);
    }
    const int index = WeightedRandom::DrawIndex(weights);
    // A negative index falls back to the first entry, which exists because an empty table has
    // already returned.
    return &probabilityItems_[index < 0 ? 0 : static_cast<std::size_t>(index)];
}

}  // namespace Zeth::Probability
