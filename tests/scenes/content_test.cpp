// The farm's shipped content: every catalogue entry has its template, sprites and balances, and the
// catalogue covers every kind, sort and level the game speaks of.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "scenes/scene_list.h"
#include "tests/support/grid_invariants.h"

namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

class ContentTest : public engine::test::WorldTest {
  protected:
    ContentTest() { scenes::RegisterAll(); }

    static const MetaWorld::MetaGameObjects& Catalogue() {
        return *MetaWorld::ScriptableAdapter::MetaGameObjects();
    }
};

bool HasDescendant(const engine::Transform& transform, const std::string& name) {
    for (const engine::Transform* child : transform.children()) {
        if (child->gameObject().name() == name || HasDescendant(*child, name)) {
            return true;
        }
    }
    return false;
}

TEST_F(ContentTest, EveryEntryHasItsTemplateSpritesAndIcon) {
    const auto sprites = engine::Resources::LoadJson("sprites");
    ASSERT_TRUE(sprites && sprites->contains("sprites"));
    const auto& names = (*sprites)["sprites"];
    for (const auto& entry : Catalogue().objects) {
        SCOPED_TRACE(entry.prefab);
        EXPECT_TRUE(names.contains(entry.sprite));
        EXPECT_TRUE(names.contains(entry.spriteUI));
        EXPECT_TRUE(names.contains(entry.iconUI.sprite));
        ASSERT_TRUE(engine::Resources::HasTemplate(entry.prefab));
        const auto made = engine::Resources::Instantiate(entry.prefab);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->tag(), "Clickable");
        EXPECT_NE(made->GetComponent<engine::Collider2D>(), nullptr);
        EXPECT_TRUE(HasDescendant(made->transform(), "Root"));
        if (MetaWorld::MergeEnumUtility::IsAnimal(entry.itemData.itemType)) {
            EXPECT_EQ(entry.footprint, Map2DragNDrop::DragSize::None);
        } else {
            const auto* item = made->GetComponent<MetaWorld::GridItem>();
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->Equals(&entry.itemData));
            const engine::Transform* contact = made->transform().Find("ContactPoint");
            ASSERT_NE(contact, nullptr);
            EXPECT_GE(contact->children().size(), 4u);
            EXPECT_NE(made->transform().Find("AreaItemFocus"), nullptr);
        }
        engine::Destroy(made.Get());
    }
    EXPECT_TRUE(names.contains("cell"));
    EXPECT_TRUE(names.contains("cell_locked"));
}

TEST_F(ContentTest, CoversEveryKindSortAndLevelTheGameNames) {
    struct Named {
        ObjectType type;
        ObjectSort sort;
        int level;
    };
    const Named named[] = {
        {ObjectType::Trash, ObjectSort::None, 0},  // trash of levels 0 to 2 is swept away by merges
        {ObjectType::Trash, ObjectSort::None, 2},  // trash from level 2 is cleared by dogs
        {ObjectType::Trash, ObjectSort::None, 3},  // level-3 trash merges like any item
        {ObjectType::AgriculturalCrops, ObjectSort::None, 4},  // the tutorial's corn
        {ObjectType::FruitTree, ObjectSort::None, 1},          // the chests' default rewards
        {ObjectType::Chest, ObjectSort::None, 1},              // the puzzle's reward chest
        {ObjectType::Basket, ObjectSort::Pug, 1},              // catalogue lookups
        {ObjectType::Basket, ObjectSort::Poodle, 1},           // the neighbour's first offer
        {ObjectType::Basket, ObjectSort::BorderCollie, 1},     // the tutorial's basket merge
        {ObjectType::Dog, ObjectSort::Pug, 3},                 // balance lookups
        {ObjectType::Seed, ObjectSort::None, 2},               // seed energy
        {ObjectType::CoinsWarehouse, ObjectSort::None, 2},     // warehouse capacities
        {ObjectType::CoinResidue, ObjectSort::None, 1},        // residues of a full warehouse
        {ObjectType::WoodResidue, ObjectSort::None, 1},
        {ObjectType::CrystalResidue, ObjectSort::None, 1},
    };
    for (const Named& n : named) {
        EXPECT_NE(Catalogue().Find(n.type, n.sort, n.level), nullptr)
            << MetaWorld::ToString(n.type) << "." << MetaWorld::ToString(n.sort) << "." << n.level;
    }
    // Every kind but None, every dog breed as basket, dog and puppy, and the farm animals.
    for (int value = 0; value <= 31; ++value) {
        const auto type = static_cast<ObjectType>(value);
        if (type != ObjectType::None) {
            EXPECT_FALSE(Catalogue().GetItems(type).empty()) << MetaWorld::ToString(type);
        }
    }
    for (const ObjectSort breed : MetaWorld::MergeEnumUtility::DogBreeds()) {
        for (const ObjectType type : {ObjectType::Basket, ObjectType::Dog, ObjectType::Puppy}) {
            EXPECT_FALSE(Catalogue().GetItems(type, breed).empty())
                << MetaWorld::ToString(type) << "." << MetaWorld::ToString(breed);
        }
    }
    for (const ObjectSort animal : {ObjectSort::Pig, ObjectSort::Sheep, ObjectSort::Cow}) {
        EXPECT_FALSE(Catalogue().GetItems(ObjectType::AgriculturalAnimals, animal).empty());
    }
}

TEST_F(ContentTest, EveryBalanceTheGameAsksForIsThere) {
    const auto* currencies = MetaWorld::ScriptableAdapter::CurrenciesBalance();
    const auto* animals = MetaWorld::ScriptableAdapter::AnimalsBalance();
    for (const auto& entry : Catalogue().objects) {
        const auto type = entry.itemData.itemType;
        SCOPED_TRACE(entry.prefab);
        // Coins, wood and crystals pay their value, seeds their energy.
        if (type == ObjectType::Coin || type == ObjectType::Wood || type == ObjectType::Crystal ||
            type == ObjectType::Seed) {
            EXPECT_NO_THROW((void)currencies->GetBalance(entry.itemData, true));
        }
        if (MetaWorld::MergeEnumUtility::IsAnimal(type)) {
            EXPECT_TRUE(animals->GetBalance(entry.itemData).has_value());
        }
    }
    // Every merge rule yields an item the catalogue knows.
    for (const auto& rule : MetaWorld::ScriptableAdapter::MergeData()->Data()) {
        EXPECT_FALSE(Catalogue().GetItems(rule.requiredItemType).empty());
        const auto levels = Catalogue().GetItems(rule.requiredItemType);
        EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                                [&](const auto& entry) { return entry.itemData.level == rule.spawnLevel; }))
            << MetaWorld::ToString(rule.requiredItemType) << " to level " << rule.spawnLevel;
    }
}

TEST_F(ContentTest, TheFarmSceneLaysOutItsCells) {
    ASSERT_TRUE(LoadScene("MergeMainScene"));
    auto* map = MetaWorld::WorldTilemapMeta::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MatrixSize(), engine::Vector2Int(30, 30));
    EXPECT_GT(map->Tiles().size(), 800u);
    auto* centre = map->GetAreaByGridPosition(15, 15);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->gameObject().tag(), "MatrixItem");
    Step();
    EXPECT_NE(renderBackend().Find("cell"), nullptr);
}

TEST_F(ContentTest, TheFarmScenePutsANewItemOnTheCellInTheMiddleOfTheView) {
    ASSERT_TRUE(LoadScene("MergeMainScene"));
    MetaWorld::MapAdapter* adapter = MetaWorld::MapAdapter::Instance();
    ASSERT_NE(adapter, nullptr);
    auto record = std::make_shared<SaveSystem::AreaItemData>();
    record->itemType = ObjectType::Coin;
    record->itemSort = ObjectSort::None;
    record->level = 1;
    auto* item = adapter->InstantiateAreaItemInScreenCenter(record, true, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GridItem()->OccupiedMetaWorldTile(), MetaWorld::MapAdapter::GetScreenCenterArea());
    EXPECT_THAT(hayloft::testing::GridInvariantViolations(*adapter->GridManager()), ::testing::IsEmpty());
}

}  // namespace
