// Resources and trash on the loaded farm, tapped with a finger: a coin is collected once and reaches
// the resource hub; level-1 trash gives one item per tap.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/items/resources_events.h"
#include "farm_map/items/trash.h"
#include "farm_map/save/save_system_adapter.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectType;

class FarmResourcesTest : public engine::test::WorldTest {
  protected:
    void Tap(Farm& farm, engine::Vector2Int cell) {
        farm.Down(farm.CellCentre(cell));
        farm.Up(farm.CellCentre(cell));
        RunFor(1.0);
    }
};

TEST_F(FarmResourcesTest, ATappedCoinIsPickedOnceAndTrashGivesOneItemPerTap) {
    const std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved{
        SavedItem(ObjectType::Coin, 1, {10, 10}), SavedItem(ObjectType::Trash, 1, {14, 10})};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    int picks = 0;
    const engine::Subscription pick =
        Merge::MetaGame::Code::ResourcesSystem::ResourcesEvents::OnResourcePick().Subscribe(
            [&](MetaWorld::IGridItem& item) {
                EXPECT_EQ(item.ItemType(), ObjectType::Coin);
                ++picks;
            });
    const size_t before = farm->Items().size();

    Tap(*farm, {10, 10});
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(farm->ItemOn({10, 10}), nullptr);

    ASSERT_NE(farm->ItemOn({14, 10}), nullptr);
    auto* trash = dynamic_cast<MetaWorld::Trash*>(farm->ItemOn({14, 10})->GridItem());
    ASSERT_NE(trash, nullptr);
    const int uses = trash->CountTaps();
    Tap(*farm, {14, 10});
    EXPECT_EQ(trash->CountTaps(), uses - 1);
    EXPECT_EQ(farm->Items().size(), before);  // the coin gone, one item from the trash
    EXPECT_EQ(picks, 1);
}

}  // namespace
