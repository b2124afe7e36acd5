// The farm's baskets: the map item saves its cell, identity and animals; the editor list of baskets
// is not placed again once the farm is saved.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "farm_actors/baskets/basket_controller.h"
#include "farm_actors/baskets/baskets_manager.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/save_system_core.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::BasketController;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

// Loads a farm through the shared Farm helper, picks the baskets out of its items by casting each
// grid item, and checks them in two ways. One test compares the state a basket hands over for
// saving with the live container behind it. The other counts baskets across a save and a restart,
// then brings in a manager with its own list and counts again.
std::vector<BasketController*> Baskets(const Farm& farm) {
    std::vector<BasketController*> baskets;
    for (auto* dragNDrop : farm.Items()) {
        if (auto* basket = dynamic_cast<BasketController*>(dragNDrop->GridItem())) {
            baskets.push_back(basket);
        }
    }
    return baskets;
}

void AddEditorBasket() {
    auto listed = std::make_shared<SaveSystem::ContainerItemData>();
    listed->items.push_back(
        std::make_shared<SaveSystem::AreaItemData>(ObjectType::Dog, SaveSystem::Vector2Int{3, 4}, 2));
    // The list reaches the manager only after the component exists, so a test has to let frames
    // run before it judges what the manager did.
    engine::GameObject::Create("BasketsManager")
        ->AddComponent<MetaWorld::BasketsManager>()
        ->SetContainers({listed});
}

class FarmBasketsTest : public engine::test::WorldTest {};

TEST_F(FarmBasketsTest, ABasketSavesItsCellKindGuidAndAnimals) {
    const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
        SavedItem(ObjectType::Basket, 1, {10, 10}, ObjectSort::BorderCollie)};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    const std::vector<BasketController*> baskets = Baskets(*farm);
    ASSERT_EQ(baskets.size(), 1u);
    const auto live = baskets[0]->GetContainerItemData();
    ASSERT_NE(live, nullptr);
    // Also guards the items[0] reads at the end: with equal sizes and a non-empty live list, both
    // first elements exist.
    ASSERT_FALSE(live->items.empty());  // the template's animal

    const auto record = std::dynamic_pointer_cast<SaveSystem::ContainerItemData>(baskets[0]->ObjectState());
    ASSERT_NE(record, nullptr);
    // Compares pointers: the saved state must be a separate record, although the animals inside it
    // are shared.
    EXPECT_NE(record, live);
    EXPECT_EQ(record->itemType, ObjectType::Basket);
    EXPECT_EQ(record->itemSort, ObjectSort::BorderCollie);
    EXPECT_EQ(record->level, 1);
    EXPECT_EQ(record->gridPosition, (std::vector<std::int32_t>{10, 10}));
    EXPECT_EQ(record->Guid(), live->Guid());
    ASSERT_EQ(record->items.size(), live->items.size());
    EXPECT_EQ(record->items[0], live->items[0]);  // the animals themselves, not copies
}

// A start with a saved farm places no editor basket again: the save already holds them.
TEST_F(FarmBasketsTest, AStartWithASavedFarmPlacesNoEditorBasket) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    const size_t starters = Baskets(*farm).size();
    world().SetApplicationFocus(false);  // saves
    Restart();
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    // Fatal on purpose: if the reload itself lost or doubled baskets, the last count would say
    // nothing about the editor list.
    ASSERT_EQ(Baskets(*farm).size(), starters);
    AddEditorBasket();
    // Gives the manager a second of game time to act; counting at once would pass even if it
    // placed its basket a frame later.
    RunFor(1.0);
    EXPECT_EQ(Baskets(*farm).size(), starters);
}

}  // namespace
