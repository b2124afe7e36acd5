#pragma once

#include <utility>

#include "engine/core/component.h"

namespace MetaWorld::MergeSystem {

// The merge controller of the farm: turns a drag over equal items into a merge. For now the count of
// what a merge of a group yields, which the map's tips ask for too.
class MergeAdapter final : public engine::Component {
  public:
    // For a group of `merge` items: the results (one per three items, rounded: 0 below three, one
    // for three or four, two for five to seven, three for eight to ten...) and the items given back
    // at the old level (one for 4, 7, 10..., else none).
    [[nodiscard]] static std::pair<int, int> CountToSpawn(int merge);
};

}  // namespace MetaWorld::MergeSystem
