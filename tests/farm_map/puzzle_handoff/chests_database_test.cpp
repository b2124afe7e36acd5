/*
 * Checks that chests of rewards are kept as text in Preferences: each chest is a record under its
 * own key, and a further record lists the keys joined by semicolons. The tests create chests
 * through the database and look at the raw strings as well as the parsed items, so they fix both
 * the stored format and the way back from it. Removal has to keep the records and the list in
 * step.
 */
#include "farm_map/puzzle_handoff/chests_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/puzzle_handoff/settings_chests.h"

namespace Chests {
namespace {

using engine::Preferences;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

class ChestsDatabaseTest : public engine::test::WorldTest {
  protected:
    // Uses EXPECT, since ASSERT works only in functions that return void; a missing key therefore
    // fails the test but still hands on an empty string.
    static std::string Create(std::vector<RewardInfo> rewards) {
        const std::optional<std::string> key = ChestsDatabase::CreateChest(rewards);
        EXPECT_TRUE(key.has_value());
        return key.value_or("");
    }
};

TEST_F(ChestsDatabaseTest, ChestsOfOneSecondGetTheirOwnRecordsInOrderOfCreation) {
    // The amount is set after construction and adds a third figure to the record, here 15. The
    // first constructor argument, 77, does not appear in the stored text.
    RewardInfo residue(77, ObjectType::CoinResidue, ObjectSort::None, 1, 0);
    residue.amount = 15;
    const std::string first = Create({RewardInfo(1, ObjectType::AgriculturalCrops, ObjectSort::None, 2, 0),
                                      RewardInfo(2, ObjectType::Dog, ObjectSort::Pug, 1, 5), residue});
    const std::string second = Create({RewardInfo(1, ObjectType::Coin, ObjectSort::None, 1, 0)});
    ASSERT_NE(first, second);  // the clock stands still in tests: the same second
    EXPECT_EQ(first.rfind("Chest_", 0), 0u);
    EXPECT_EQ(ChestsDatabase::GetListChests(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(Preferences::GetString(ChestsDatabase::ListKey), first + ";" + second);
    // Member names, a sort of -1 by its name; a residue with its amount.
    EXPECT_EQ(Preferences::GetString(first), "AgriculturalCrops(None,2);Dog(Pug,1);CoinResidue(None,1,15)");
    const std::vector<ChestItem> items = ChestsDatabase::ReadChest(first);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].type, ObjectType::Dog);
    EXPECT_EQ(items[1].sort, ObjectSort::Pug);
    EXPECT_FALSE(items[1].amount.has_value());
    EXPECT_EQ(items[2].amount, 15);
    EXPECT_EQ(ChestsDatabase::IdOf(first).size(), 36u);
    EXPECT_FALSE(ChestsDatabase::CreateInPlayerPrefs(first, "Coin(None,1)"));  // an existing key
    // The refused write must also leave the old value as it was.
    EXPECT_EQ(Preferences::GetString(first), "AgriculturalCrops(None,2);Dog(Pug,1);CoinResidue(None,1,15)");
}

TEST_F(ChestsDatabaseTest, RemovingTheLastRecordDeletesTheList) {
    const std::string first = Create({RewardInfo(1, 1, 0)});
    const std::string second = Create({RewardInfo(2, 1, 0)});
    ChestsDatabase::RemoveChests(first);
    EXPECT_FALSE(Preferences::HasKey(first));
    // The list now holds the second key alone, with no separator left over.
    EXPECT_EQ(Preferences::GetString(ChestsDatabase::ListKey), second);
    ChestsDatabase::RemoveChests(second);
    EXPECT_FALSE(Preferences::HasKey(ChestsDatabase::ListKey));
    EXPECT_TRUE(ChestsDatabase::GetListChests().empty());

    (void)Create({RewardInfo(3, 1, 0)});
    ChestsDatabase::RemoveAllChests();
    EXPECT_FALSE(Preferences::HasKey(ChestsDatabase::ListKey));
}

// Each row is written straight under one key, so the reader is tested without the writer. A bad
// entry costs only itself: in "FruitTree(None,one);Coin(None,1)" the first part has no number, and
// the coin after it still counts, giving 1.
TEST_F(ChestsDatabaseTest, ARecordIsReadEntryByEntrySkippingWhatTheGameCannotRead) {
    struct Case {
        const char* value;
        std::size_t items;
    };
    const Case cases[] = {
        {"FruitTree(None,1);Coin(None,2)", 2},
        {"", 0},                       // a listed key without a value: an empty chest
        {";;FruitTree(None,1);;", 1},  // empty parts dropped
        {"FruitTree(None)", 0},        // too few parts
        {"Spaceship(None,1)", 0},      // no such kind
        {"FruitTree(Tabby,1)", 0},     // no such sort
        {"FruitTree(None,one);Coin(None,1)", 1},
        {"CoinResidue(None,1,lots)", 0},
        {"Coin(None,1,2,3)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Preferences::SetString("Chest_01/02/2027 10:00:00", c.value);
        EXPECT_EQ(ChestsDatabase::ReadChest("Chest_01/02/2027 10:00:00").size(), c.items);
    }
    EXPECT_EQ(ChestsDatabase::IdOf("Chest_01/02/2027 10:00:00"), "");  // an older key
}

}  // namespace
}  // namespace Chests
