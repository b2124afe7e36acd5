/*
 * Checks the merge helpers in several ways: fixed tables for the grouping of kinds and the
 * currency mapping, shares of many draws for the random picks, and planted records for the history
 * lookups. Shares counts what a drawing function returns, and AddHistory writes to the save data
 * that the lookups then read. Tests that draw or touch the save run in the world fixture, while
 * the pure mappings and text checks need none.
 */
#include "farm_map/merge/merge_utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/platform/random.h"
#include "engine/testing/world_test.h"
#include "farm_map/merge/merge_core.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/save/save_system_adapter.h"

namespace {

using MetaWorld::Currency;
using MetaWorld::MergeEnumUtility;
using MetaWorld::MergeUtility;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Enough draws for the tolerance of 0.015 used below: a share of 0.5 has a standard deviation of
// about 0.0035 over 20000 draws, so the tolerance is more than four of them.
constexpr int kDraws = 20000;

class MergeUtilityTest : public engine::test::WorldTest {
  protected:
    // How often each answer came up, as a share of the draws.
    template <class Draw>
    static std::map<int, double> Shares(Draw draw) {
        // An answer that never comes up gets no entry at all, so a reader of the shares has to
        // allow for missing keys.
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            ++counts[draw()];
        }
        std::map<int, double> shares;
        for (const auto& [answer, count] : counts) {
            // The cast comes before the division, since dividing the integers would turn a share
            // below one into 0.
            shares[answer] = static_cast<double>(count) / kDraws;
        }
        return shares;
    }

    // With seen set to false the record exists but was never in the history, which is the case the
    // lookups have to leave out.
    static void AddHistory(ObjectType type, ObjectSort sort, int level, bool seen) {
        auto record = std::make_shared<SaveSystem::GridItemMetaData>();
        record->objectData = std::make_shared<SaveSystem::ObjectData>(type, sort, level);
        record->wasInHistory = seen;
        SaveSystem::SaveSystemAdapter::Data().ObjectMetaData().push_back(record);
    }
};

TEST(MergeEnumUtilityTest, GroupsTheKinds) {
    struct Row {
        ObjectType type;
        bool container, animal, animalContainer, residue, seed, trash, catalog;
    };
    // The groups overlap: trash is also a container, and a basket is both a container and an
    // animal container. Each row states all seven answers, so a kind that slips into a wrong group
    // fails as well as one that is missing.
    const std::array<Row, 9> rows{{
        {ObjectType::Trash, true, false, false, false, false, true, true},
        {ObjectType::Basket, true, false, true, false, false, false, false},
        {ObjectType::StarBox, true, false, false, false, false, false, false},
        {ObjectType::Box, true, false, false, false, false, false, true},
        {ObjectType::Puppy, false, true, false, false, false, false, false},
        {ObjectType::CrystalResidue, false, false, false, true, false, false, false},
        {ObjectType::Seed, false, false, false, false, true, false, true},
        {ObjectType::RecycledBooster, false, false, false, false, false, false, true},
        {ObjectType::Thistle, false, false, false, false, false, false, false},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(MetaWorld::ToString(row.type));
        EXPECT_EQ(MergeEnumUtility::IsContainerGroup(row.type), row.container);
        EXPECT_EQ(MergeEnumUtility::IsAnimal(row.type), row.animal);
        EXPECT_EQ(MergeEnumUtility::IsAnimalContainer(row.type), row.animalContainer);
        EXPECT_EQ(MergeEnumUtility::IsResidueType(row.type), row.residue);
        EXPECT_EQ(MergeEnumUtility::IsInSeedGroup(row.type), row.seed);
        EXPECT_EQ(MergeEnumUtility::IsInTrashGroup(row.type), row.trash);
        EXPECT_EQ(MergeEnumUtility::IsCatalogType(row.type), row.catalog);
    }
}

TEST(MergeEnumUtilityTest, MapsKindsAndCurrencies) {
    EXPECT_EQ(MergeEnumUtility::ConvertTypeToCurrency(ObjectType::CoinResidue), Currency::Coins);
    EXPECT_EQ(MergeEnumUtility::ConvertTypeToCurrency(ObjectType::Wood), Currency::Woods);
    EXPECT_EQ(MergeEnumUtility::ConvertTypeToCurrency(ObjectType::CrystalResidue), Currency::Crystals);
    EXPECT_EQ(MergeEnumUtility::ConvertTypeToCurrency(ObjectType::Star), Currency::Stars);
    EXPECT_EQ(MergeEnumUtility::ConvertTypeToCurrency(ObjectType::Heart), Currency::None);
    // The round trip starts from the currency because not every kind has one: a heart maps to None
    // and could not be recovered from it.
    for (const Currency currency :
         {Currency::Coins, Currency::Woods, Currency::Crystals, Currency::Seeds, Currency::Stars}) {
        EXPECT_EQ(MergeEnumUtility::ConvertTypeToCurrency(MergeEnumUtility::ConvertCurrencyToType(currency)),
                  currency);
    }
    EXPECT_EQ(MergeEnumUtility::ConvertCurrencyToType(Currency::None), ObjectType::None);
    // 42 is not a member of the enumeration, yet the conversion still has to answer, so the result
    // is compared as a plain number.
    EXPECT_EQ(static_cast<int>(MergeEnumUtility::ConvertCurrencyToType(static_cast<Currency>(42))), 18);
}

TEST_F(MergeUtilityTest, WeightedPicksAreProportionalToTheirWeights) {
    struct Case {
        std::vector<int> weights;
        std::map<int, double> expected;  // answer -> share
    };
    // An index is drawn with its weight over 100 or over the total, whichever is larger. Weights
    // of 10 and 10 give 10 / 100 = 0.1 each and leave 0.8 for -1, while 150 and 50 give 150 / 200
    // = 0.75 and 0.25.
    const std::vector<Case> cases = {
        {{50, 50}, {{0, 0.5}, {1, 0.5}}},
        {{1, 99}, {{0, 0.01}, {1, 0.99}}},  // a weight of 1 is drawn too
        {{0, 100}, {{1, 1.0}}},
        {{10, 10}, {{0, 0.1}, {1, 0.1}, {-1, 0.8}}},  // percentages short of 100 leave "nothing"
        {{150, 50}, {{0, 0.75}, {1, 0.25}}},          // over 100: still in proportion
        {{}, {{-1, 1.0}}},
    };
    for (const Case& c : cases) {
        const auto shares =
            Shares([&] { return MergeUtility::GetIndexProbability(std::span<const int>(c.weights)); });
        // The shares are checked in both directions: this loop rejects answers that should never
        // come up, such as index 0 with a weight of 0, and the next compares the proportions.
        for (const auto& [answer, share] : shares) {
            ASSERT_TRUE(c.expected.contains(answer)) << "unexpected answer " << answer;
        }
        for (const auto& [answer, share] : c.expected) {
            // An expected answer that was never drawn has no entry, and at() would throw instead
            // of reporting a share of 0.
            const double got = shares.contains(answer) ? shares.at(answer) : 0.0;
            EXPECT_NEAR(got, share, 0.015)
                << "answer " << answer << " of weights starting " << (c.weights.empty() ? -1 : c.weights[0]);
        }
    }
}

TEST_F(MergeUtilityTest, WeightedCountsAnswerTheCountOfTheRowDrawn) {
    const std::vector<MetaWorld::ProbabilityCounts> rows = {{1, 70}, {2, 20}, {3, 10}};
    // This overload returns the count held in the drawn row, not its index, so the answers are 1,
    // 2 and 3 instead of 0, 1 and 2.
    const auto shares = Shares([&] { return MergeUtility::GetIndexProbability(std::span(rows)); });
    EXPECT_NEAR(shares.at(1), 0.7, 0.015);
    EXPECT_NEAR(shares.at(2), 0.2, 0.015);
    EXPECT_NEAR(shares.at(3), 0.1, 0.015);
    // No rows give -1, the same "nothing" as for plain weights.
    EXPECT_EQ(MergeUtility::GetIndexProbability(std::span<const MetaWorld::ProbabilityCounts>()), -1);
}

TEST_F(MergeUtilityTest, EnumerationPicksDrawFromEveryRealMember) {
    std::set<ObjectSort> seen;
    // With 20 members drawn evenly, the chance of missing a given one in 2000 draws is 0.95 to the
    // power of 2000, which is practically zero.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(MergeUtility::RandomEnumValue<ObjectSort>());
    }
    EXPECT_EQ(seen.size(), 20u);  // the 16 breeds, the 3 farm animals and None
    EXPECT_TRUE(seen.contains(ObjectSort::Boxer));
    EXPECT_TRUE(seen.contains(ObjectSort::Cow));

    std::set<Currency> currencies;
    for (int i = 0; i < 200; ++i) {
        currencies.insert(MergeUtility::RandomEnumValue<Currency>());  // fewer than eight members
    }
    // Five currencies and None. A draw that fell outside the enumeration would make the set larger
    // than that.
    EXPECT_EQ(currencies.size(), 6u);

    std::set<ObjectSort> breeds;
    for (int i = 0; i < 2000; ++i) {
        // This overload draws from the given list alone, so None and the farm animals cannot
        // appear.
        breeds.insert(MergeUtility::RandomEnumValue(MergeEnumUtility::DogBreeds()));
    }
    EXPECT_EQ(breeds.size(), 16u);
    EXPECT_FALSE(breeds.contains(ObjectSort::None));
    EXPECT_FALSE(breeds.contains(ObjectSort::Pig));
}

TEST_F(MergeUtilityTest, OpenLevelCountsOnlyKindsThatStoodOnTheMap) {
    // Has to come before any record is added: 0 is the answer for a kind with no history.
    EXPECT_EQ(MergeUtility::GetMetaObjectOpenLevel(ObjectType::AgriculturalCrops, ObjectSort::None), 0);
    // One record that counts and three near misses: one not seen, one of another sort and one of
    // another kind. The open level is therefore 2, not 5, 4 or 3.
    AddHistory(ObjectType::AgriculturalCrops, ObjectSort::None, 2, true);
    AddHistory(ObjectType::AgriculturalCrops, ObjectSort::None, 5, false);
    AddHistory(ObjectType::AgriculturalCrops, ObjectSort::Pug, 4, true);
    AddHistory(ObjectType::Coin, ObjectSort::None, 3, true);
    EXPECT_EQ(MergeUtility::GetMetaObjectOpenLevel(ObjectType::AgriculturalCrops, ObjectSort::None), 2);
    // Asked by kind alone, the lookup takes any sort, so the seen records of levels 2 and 4 are
    // found and the unseen one is left out.
    EXPECT_EQ(MergeUtility::GetMetaObject(ObjectType::AgriculturalCrops).size(), 2u);
    // Even an exact match of kind, sort and level is not returned while its record is unseen.
    EXPECT_EQ(MergeUtility::GetMetaObject(
                  SaveSystem::ObjectData(ObjectType::AgriculturalCrops, ObjectSort::None, 5))
                  .size(),
              0u);
    EXPECT_EQ(MergeUtility::FormatStage(4), "Stage 4");
}

TEST(MergeCoreTest, FillsEveryValuePlaceholderWithAColouredValue) {
    const engine::Color gold{1.0f, 0.8f, 0.0f, 1.0f};
    EXPECT_EQ(MetaWorld::MergeCore::FormatDescriptionText("Plain text", 5, gold), "Plain text");
    // Each colour channel is scaled to 255 and written as two hex digits: 0.8 becomes 204, or CC,
    // and the alpha of 1 becomes the final FF. Both placeholders are filled, not just the first.
    EXPECT_EQ(MetaWorld::MergeCore::FormatDescriptionText("{val} now, {val} later", 5, gold),
              "<color=#FFCC00FF>5</color> now, <color=#FFCC00FF>5</color> later");
}

TEST(MergeCoreTest, MergesSweepAwayTrashBelowLevelThree) {
    for (int level = 0; level <= 4; ++level) {
        // Levels 0, 1 and 2 are swept away, while 3 and 4 stay.
        EXPECT_EQ(MetaWorld::MergeCore::IsTrashOnMerge(
                      SaveSystem::ObjectData(ObjectType::Trash, ObjectSort::None, level)),
                  level < 3)
            << level;
    }
    // Level 1 is below the limit, but the kind has to be trash as well.
    EXPECT_FALSE(MetaWorld::MergeCore::IsTrashOnMerge(
        SaveSystem::ObjectData(ObjectType::Thistle, ObjectSort::None, 1)));
}

}  // namespace
