/*
 * Checks the lookups that turn a kind, a sort and a level into catalogue entries and balance rows,
 * and the start that loads these tables. The catalogue tests use a small list parsed from JSON
 * text, while most of the others run in a test world where ScriptableAdapter::Init loads the
 * tables from the data folder. A missing entry is answered by a null pointer, an empty optional, a
 * row of zeros or an exception, depending on the call, and the tests fix which one it is.
 */
#include "farm_map/data/meta_game_objects.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/data/animals_balance.h"
#include "farm_map/data/currencies_balance.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/save_system_adapter.h"

namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Parsed at the first call and then shared by the tests, hence const; a test that changes entries
// takes a copy. The list holds the special cases: two entries for the level 1 Basket, a Coin
// without a prefab and a kind that is not accepted.
const MetaWorld::MetaGameObjects& Catalogue() {
    static const auto catalogue = MetaWorld::MetaGameObjects::FromJson(nlohmann::json::parse(R"({"objects": [
        {"itemType": "Basket", "itemSort": "Pug", "level": 1, "prefab": "first", "spriteUI": "ui_first",
         "iconUI": "icon_first", "iconUIDeltaSize": [-20, -20], "iconUIAnchoredPosition": [0, 8], "itemName": "Basket", "itemDescription": "Holds a pup", "footprint": "Four"},
        {"itemType": "Basket", "itemSort": "Pug", "level": 1, "prefab": "second", "spriteUI": "ui_second"},
        {"itemType": "Basket", "itemSort": "Pug", "level": 2, "prefab": "third"},
        {"itemType": "Dog", "itemSort": "Husky", "level": 1, "prefab": "husky_1"},
        {"itemType": "Dog", "itemSort": "Husky", "level": 2, "prefab": "husky_2"},
        {"itemType": "Coin", "level": 1},
        {"itemType": "Nothing", "level": 1, "prefab": "dropped"}
    ]})"));
    return catalogue;
}

TEST(MetaGameObjectsTest, TheFirstEntryWinsWhateverTheArgumentOrder) {
    const auto& catalogue = Catalogue();
    ASSERT_EQ(catalogue.objects.size(), 6u);  // the bad kind is dropped
    // GetPrefab takes the level before the sort and GetSpriteUI after it. Both have to end at the
    // first of the two equal entries.
    EXPECT_EQ(catalogue.GetPrefab(ObjectType::Basket, 1, ObjectSort::Pug), "first");
    EXPECT_EQ(catalogue.GetSpriteUI(ObjectType::Basket, ObjectSort::Pug, 1), "ui_first");
    const SaveSystem::ObjectData pug1(ObjectType::Basket, ObjectSort::Pug, 1);
    const auto icon = catalogue.GetIconUI(pug1);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->sprite, "icon_first");
    EXPECT_EQ(icon->deltaSize, (engine::Vector2{-20.0f, -20.0f}));
    EXPECT_EQ(icon->anchoredPosition, (engine::Vector2{0.0f, 8.0f}));
    // The level 2 entry exists but names no icon, which gives the same empty result as a missing
    // entry.
    EXPECT_EQ(catalogue.GetIconUI(SaveSystem::ObjectData(ObjectType::Basket, ObjectSort::Pug, 2)),
              std::nullopt);
    EXPECT_EQ(catalogue.GetObjectInfo(pug1).Description(), "Holds a pup");
    EXPECT_EQ(catalogue.Find(ObjectType::Basket, ObjectSort::Pug, 1)->footprint,
              Map2DragNDrop::DragSize::Four);
    EXPECT_EQ(catalogue.GetPrefab(ObjectType::Basket, 3, ObjectSort::Pug), std::nullopt);
    // Both level 1 entries are counted along with level 2: this list keeps duplicates, although a
    // search returns only the first.
    EXPECT_EQ(catalogue.GetItems(ObjectType::Basket, ObjectSort::Pug).size(), 3u);
    // Without a sort argument the Husky entries are found as well.
    EXPECT_EQ(catalogue.GetItems(ObjectType::Dog).size(), 2u);
}

TEST(MetaGameObjectsTest, SearchesFollowTheCatalogueAsItChanges) {
    MetaWorld::MetaGameObjects catalogue = Catalogue();  // a copy: its own entries
    // These searches run before any change, so an answer remembered from them would show up as a
    // failure below.
    ASSERT_NE(catalogue.Find(ObjectType::Dog, ObjectSort::Husky, 2), nullptr);
    EXPECT_EQ(catalogue.Find(ObjectType::Chest, ObjectSort::None, 0), nullptr);

    catalogue.AddItem(ObjectType::Chest);  // sort None, level 0
    // Searched for again after the addition, as a growing list can move its entries. A pointer
    // from Find should not be kept across AddItem or RemoveItem.
    const MetaWorld::MetaObjectItem* chest = catalogue.Find(ObjectType::Chest, ObjectSort::None, 0);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest, &catalogue.objects.back());

    // RemoveItem is given the entry itself, not its key, so only the first of the two equal
    // entries goes and the second takes its place.
    ASSERT_TRUE(catalogue.RemoveItem(*catalogue.Find(ObjectType::Basket, ObjectSort::Pug, 1)));
    EXPECT_EQ(catalogue.GetPrefab(ObjectType::Basket, 1, ObjectSort::Pug), "second");

    // An entry changed in place, the list neither moved nor resized: found as it is now.
    catalogue.objects.front().itemData.level = 7;
    // The front entry is "second" by now, so it answers for level 7 and nothing is left for level
    // 1.
    EXPECT_EQ(catalogue.GetPrefab(ObjectType::Basket, 7, ObjectSort::Pug), "second");
    EXPECT_EQ(catalogue.GetPrefab(ObjectType::Basket, 1, ObjectSort::Pug), std::nullopt);
}

TEST(MetaGameObjectsTest, MissingEntriesFailWithTheirKindInTheMessage) {
    const auto& catalogue = Catalogue();
    // Catches std::invalid_argument only, so an exception of another type leaves the lambda and
    // fails the test.
    auto messageOf = [](const auto& call) -> std::string {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "no failure";
    };
    // The message joins kind, sort and level with dots, while ThrowNotFoundException below uses
    // colons. A change of either wording breaks these comparisons.
    EXPECT_EQ(messageOf([&] { (void)catalogue.GetObjectInfo(ObjectType::Coin, ObjectSort::None, 1); }),
              "Object hasn't info. 'Coin.None.1'");  // an entry without a template
    EXPECT_EQ(messageOf([&] { (void)catalogue.GetObjectInfo(ObjectType::Dog, ObjectSort::Pug, 7); }),
              "Object hasn't info. 'Dog.Pug.7'");
    EXPECT_EQ(messageOf([] {
                  MetaWorld::MetaGameObjects::ThrowNotFoundException(ObjectType::Seed, ObjectSort::None, 2);
              }),
              "Fail to find the prefab of 'Seed:None:2' in area items data;");
}

class BalanceTest : public engine::test::WorldTest {
  protected:
    // The base class is constructed first, so the world exists when Init loads the tables into it.
    BalanceTest() { MetaWorld::ScriptableAdapter::Init(); }
};

TEST_F(BalanceTest, AnimalRowsAreOptionalOnlyForAnimals) {
    // A table with a single row, so the results do not depend on the game's own numbers.
    const MetaWorld::AnimalsBalance table = MetaWorld::AnimalsBalance::FromJson(nlohmann::json::parse(
        R"({"items": [{"itemType": "Dog", "itemSort": "Pug", "level": 1, "basePrice": 100, "currency": "Coins"}]})"));
    EXPECT_EQ(table.GetBalance(ObjectType::Dog, ObjectSort::Pug, 1)->basePrice, 100);
    // A Dog without a row gives an empty optional, so a caller has to check before reading the
    // price. A Coin, asked for below, gets a row with price 0 and no currency instead.
    EXPECT_EQ(table.GetBalance(ObjectType::Dog, ObjectSort::Pug, 3), std::nullopt);
    const auto zero = table.GetBalance(ObjectType::Coin, ObjectSort::None, 1);
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(zero->basePrice, 0);
    EXPECT_EQ(zero->currency, MetaWorld::Currency::None);
}

TEST_F(BalanceTest, CountsTheLevelsOfAnAnimalSortInTheCatalogue) {
    const auto* catalogue = MetaWorld::ScriptableAdapter::MetaGameObjects();
    const auto huskies = catalogue->GetItems(ObjectType::Dog, ObjectSort::Husky).size();
    // More than one level is required, so that a count stuck at 0 or 1 cannot pass.
    ASSERT_GT(huskies, 1u);
    // The expected number comes from the loaded catalogue, so adding levels to the data does not
    // break the test.
    EXPECT_EQ(MetaWorld::AnimalsBalance::GetMaxCountOfSort(ObjectType::Dog, ObjectSort::Husky),
              static_cast<int>(huskies));
    EXPECT_EQ(MetaWorld::AnimalsBalance::GetMaxCountOfSort(ObjectType::Basket, ObjectSort::Pug),
              static_cast<int>(catalogue->GetItems(ObjectType::Basket, ObjectSort::Pug).size()));
    EXPECT_EQ(MetaWorld::AnimalsBalance::GetMaxCountOfSort(ObjectType::Coin, ObjectSort::None), 0);
}

TEST_F(BalanceTest, AMissingCurrencyRowFailsOnlyWhenAskedTo) {
    const auto* table = MetaWorld::ScriptableAdapter::CurrenciesBalance();
    // The last argument chooses the answer to a missing row: false gives an empty optional, true
    // throws.
    EXPECT_EQ(table->GetBalance(ObjectType::Coin, ObjectSort::None, 99, false), std::nullopt);
    try {
        (void)table->GetBalance(ObjectType::Coin, ObjectSort::None, 99, true);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Balance of 'Coin.None.99' NOT FOUND!");
    }
}

TEST_F(BalanceTest, AResidueIsWorthWhatItCarries) {
    auto* residue = engine::GameObject::Create("Residue")->AddComponent<MetaWorld::GridItem>();
    // With no row for this level, the value can come only from the record passed to OnCreate.
    residue->SetIdentity(ObjectType::CoinResidue, ObjectSort::None, 7);  // no table row for level 7
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->additionalData =
        std::make_shared<MetaWorld::ResidueAdditionalData>(37, MetaWorld::Currency::Coins);
    residue->OnCreate(record, true, nullptr);

    // The residue carries its own amount, so GetBalance answers with the 37 coins of its
    // additional data and marks them as not for sale.
    ASSERT_TRUE(MetaWorld::CurrenciesBalance::HasObjectDynamicBalance(*residue));
    const auto row = MetaWorld::CurrenciesBalance::GetBalance(*residue);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->value, 37);
    EXPECT_EQ(row->currency, MetaWorld::Currency::Coins);
    EXPECT_FALSE(row->sellProperties.isForSell);

    auto* coin = engine::GameObject::Create("Coin")->AddComponent<MetaWorld::GridItem>();
    coin->SetIdentity(ObjectType::Coin, ObjectSort::None, 1);
    // Created without a record, the coin has no amount of its own and its row comes from the
    // table.
    coin->OnCreate(nullptr, true, nullptr);
    EXPECT_FALSE(MetaWorld::CurrenciesBalance::HasObjectDynamicBalance(*coin));
    EXPECT_TRUE(MetaWorld::CurrenciesBalance::GetBalance(*coin).has_value());
}

// Unlike BalanceTest it does not call Init, because one test looks at the state before it and the
// other changes the data folder first.
class ScriptableAdapterTest : public engine::test::WorldTest {};

TEST_F(ScriptableAdapterTest, LoadsTheFiveAssets) {
    EXPECT_EQ(MetaWorld::ScriptableAdapter::MetaGameObjects(), nullptr);  // a new world has none yet
    MetaWorld::ScriptableAdapter::Init();
    EXPECT_NE(MetaWorld::ScriptableAdapter::DebugSettings(), nullptr);
    EXPECT_FALSE(MetaWorld::ScriptableAdapter::MetaGameObjects()->objects.empty());
    EXPECT_FALSE(MetaWorld::ScriptableAdapter::MergeData()->Data().empty());
    EXPECT_FALSE(MetaWorld::ScriptableAdapter::AnimalsBalance()->Items().empty());
    EXPECT_FALSE(MetaWorld::ScriptableAdapter::CurrenciesBalance()->Items().empty());
}

TEST_F(ScriptableAdapterTest, AMissingAssetStopsTheStartNamingIt) {
    // Kept both as the source of the copies and to put the folder back at the end.
    const auto shipped = world().resources().dataRoot();
    const auto root = harness().dataFolder() / "content";
    std::filesystem::create_directories(root);
    // Four of the five assets are copied; MergeData is left out.
    for (const char* name : {"DebugSettings", "MetaGameObjects", "AnimalsBalance", "CurrenciesBalance"}) {
        std::filesystem::copy_file(shipped / (std::string(name) + ".json"),
                                   root / (std::string(name) + ".json"));
    }
    // Has to come before Init, which reads its files from this folder.
    world().resources().SetDataRoot(root);
    try {
        MetaWorld::ScriptableAdapter::Init();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        // One line naming the asset, its file and why.
        const std::string what = error.what();
        EXPECT_NE(what.find("\"MergeData\""), std::string::npos) << what;
        EXPECT_NE(what.find((root / "MergeData.json").string()), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "MergeData"));  // said once, by the failure
    // The failure leaves a partly filled adapter: Init goes on to the remaining tables before it
    // throws, and only the missing one stays null.
    EXPECT_EQ(MetaWorld::ScriptableAdapter::MergeData(), nullptr);
    EXPECT_NE(MetaWorld::ScriptableAdapter::CurrenciesBalance(), nullptr);  // loaded after the missing one
    // The checks above do not leave the test when they fail, so the folder is put back then too.
    world().resources().SetDataRoot(shipped);
}

}  // namespace
