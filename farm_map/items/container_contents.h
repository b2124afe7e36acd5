#pragma once

#include <memory>
#include <vector>

#include "farm_map/merge/merge_utility.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// What a container template holds and how it gives it out: its contents, in release order, and for
// the containers that release by chance the percentages of each content, the uses, and the rows of
// how many items one use releases.
struct ContainerContents {
    std::vector<std::shared_ptr<SaveSystem::ObjectData>> items;
    std::vector<int> probability;  // percent, one per entry of `items`
    int countTaps = 1;             // uses of a probability container; default 1
    std::vector<ProbabilityCounts> probabilityCounts;
};

}  // namespace MetaWorld
