/*
 * Checks how many results a merge group yields and how many items are left over, for sizes 0 to
 * 11: 5 gives two and none back, 7 gives two and one back.
 */
#include "farm_map/merge/merge_adapter.h"

#include <gtest/gtest.h>

namespace {

TEST(MergeAdapterTest, CountsWhatAGroupYields) {
    const int results[] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 4};
    const int left[] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    for (int merge = 0; merge < 12; ++merge) {
        const auto [count, back] = MetaWorld::MergeSystem::MergeAdapter::CountToSpawn(merge);
        EXPECT_EQ(count, results[merge]) << merge;
        EXPECT_EQ(back, left[merge]) << merge;
    }
}

}  // namespace
