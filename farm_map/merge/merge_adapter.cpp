#include "farm_map/merge/merge_adapter.h"

#include <cmath>

namespace MetaWorld::MergeSystem {

std::pair<int, int> MergeAdapter::CountToSpawn(int merge) {
    const double thirds = static_cast<double>(merge) / 3.0;
    const int count = thirds < 1.0 ? 0 : static_cast<int>(std::lround(thirds));
    const int left = merge % 3 == 1 ? 1 : 0;
    return {count, left};
}

}  // namespace MetaWorld::MergeSystem
