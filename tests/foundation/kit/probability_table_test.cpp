/*
 * Checks weighted random draws from a table of items. The fixture fills a table on a new object
 * and counts how often each entry comes up; the tests compare those shares with weight divided by
 * the sum of the weights. Weights are relative, so they need not add up to 100.
 */
#include "foundation/kit/probability_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

using Zeth::Probability::ProbabilityItem;
using Zeth::Probability::ProbabilityTable;

class ProbabilityTableTest : public engine::test::WorldTest {
  protected:
    ProbabilityTable& MakeTable(const std::vector<int>& weights) {
        auto* table = engine::GameObject::Create("Rewards")->AddComponent<ProbabilityTable>();
        std::vector<ProbabilityItem> items;
        for (const int weight : weights) {
            items.push_back({weight, {}, {}});
        }
        table->SetProbabilityItems(std::move(items));
        return *table;
    }

    // How often each entry was drawn in `draws` draws.
    static std::vector<int> Count(const ProbabilityTable& table, int draws) {
        std::vector<int> counts(table.ProbabilityItems().size(), 0);
        for (int i = 0; i < draws; ++i) {
            const ProbabilityItem* item = table.GetRandom();
            // Subtracting data() turns the returned pointer into an index. This holds only while
            // GetRandom points into the table's own items and does not return null.
            counts[static_cast<std::size_t>(item - table.ProbabilityItems().data())] += 1;
        }
        return counts;
    }
};

TEST_F(ProbabilityTableTest, DrawsInProportionToTheWeights) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> shares;
    };
    // A share is weight over sum: 20 of 20 + 30 gives 0.4. A negative weight counts as none, so
    // {0, 50, -5} gives 50 / 50 and not 50 / 45.
    const Case cases[] = {
        {{10, 30, 60}, {0.1, 0.3, 0.6}},
        {{60, 10, 30}, {0.6, 0.1, 0.3}},  // the stored order does not matter
        {{20, 30}, {0.4, 0.6}},           // short of 100: still a whole pick over the sum
        {{0, 50, -5}, {0.0, 1.0, 0.0}},   // no weight, no draw
    };
    // For a share of 0.6, 6000 draws scatter by about sqrt(0.6 * 0.4 / 6000) = 0.0063, so the
    // tolerance of 0.025 is roughly four standard deviations.
    constexpr int kDraws = 6000;
    for (const Case& c : cases) {
        const std::vector<int> counts = Count(MakeTable(c.weights), kDraws);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_NEAR(counts[i] / static_cast<double>(kDraws), c.shares[i], 0.025)
                << "entry " << i << " of " << c.weights.size();
        }
    }
}

TEST_F(ProbabilityTableTest, EdgeTablesGiveTheirOnlyAnswer) {
    EXPECT_EQ(MakeTable({}).GetRandom(), nullptr);
    const ProbabilityTable& single = MakeTable({7});
    EXPECT_EQ(single.GetRandom(), &single.ProbabilityItems()[0]);
    const ProbabilityTable& none = MakeTable({0, 0});
    EXPECT_EQ(none.GetRandom(), &none.ProbabilityItems()[0]);  // nothing weighs: the first entry
}

}  // namespace
