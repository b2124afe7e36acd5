// The farm's regions as a player meets them: a tap on a label with enough Tracks reveals the region,
// paid locks open their cells and release the item their group hides, and all of it is back after a
// restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/text.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/items/trash.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using MetaWorld::ObjectType;
using MetaWorld::WorldAreas;

class FarmRegionsTest : public engine::test::WorldTest {
  protected:
    // The farm's registry, as the map facade gives it.
    [[nodiscard]] static WorldAreas& Regions() { return *MetaWorld::MapAdapter::Instance()->Regions(); }
    static void PayInFull(engine::Vector2Int cell) {
        MetaWorld::WorldVirtualArea* lock = Regions().GetAreaLockByIndex(cell);
        lock->SpentPoints(lock->PointsToUnlock(), true);
    }
    // Trash of four cells (level 5), which only the test's lock hides.
    [[nodiscard]] static int BigTrash(const Farm& farm) {
        int count = 0;
        for (const auto* item : farm.Items()) {
            count +=
                item->GridItem()->ItemType() == ObjectType::Trash && item->GridItem()->Level() == 5 ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] static int CountOf(const Farm& farm, ObjectType type) {
        int count = 0;
        for (const auto* item : farm.Items()) {
            count += item->GridItem()->ItemType() == type ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FarmRegionsTest, ARevealedRegionsPaidGroupReleasesItsChestOnceAndAllOfItIsBackAfterARestart) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    MetaWorld::WorldArea* region = Regions().FindRegionById(1);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(Regions().GetNextRegionInClouds(), region) << "the cheapest region is the next";
    EXPECT_EQ(farm->grid().Matrix()->FindArea({5, 5}, true), nullptr) << "a locked cell takes no item";

    const engine::Vector3 label = region->Label()->gameObject().transform().position();
    MetaWorld::CurrencySystemAdapter::TracksEarn(region->pointsToUnlock -
                                                 MetaWorld::CurrencySystemAdapter::TracksGet());
    farm->Down(label);
    farm->Up(label);
    RunFor(1.5);
    ASSERT_FALSE(region->isInClouds) << "the tap on the label revealed the region";
    EXPECT_EQ(Regions().GetNextRegionClosed(), region);
    EXPECT_EQ(MetaWorld::CurrencySystemAdapter::TracksGet(), region->pointsToUnlock)
        << "Tracks are not spent";

    PayInFull({6, 5});
    EXPECT_EQ(farm->ItemOn({5, 5}), nullptr);
    PayInFull({5, 5});
    ASSERT_NE(farm->ItemOn({5, 5}), nullptr) << "the group's chest on its main cell";
    EXPECT_EQ(farm->ItemOn({5, 5})->GridItem()->ItemType(), ObjectType::Chest);
    EXPECT_NE(farm->grid().Matrix()->FindArea({6, 5}, true), nullptr);

    world().SetApplicationFocus(false);
    Restart();
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    region = Regions().FindRegionById(1);
    EXPECT_FALSE(region->isInClouds);
    EXPECT_FALSE(region->isOpen);
    EXPECT_TRUE(Regions().GetAreaLockByIndex(engine::Vector2Int{5, 5})->IsUnlocked());
    EXPECT_FALSE(Regions().GetAreaLockByIndex(engine::Vector2Int{7, 5})->IsUnlocked());
    EXPECT_TRUE(Regions().FindRegionById(2)->isInClouds);
    ASSERT_NE(farm->ItemOn({5, 5}), nullptr);
    EXPECT_EQ(CountOf(*farm, ObjectType::Chest), 2) << "the starter chest and the released one, not again";
}

// A lock's tile shows the seed energy it still asks once its region is revealed; the clouds hide it
// before, and it goes once the lock has opened.
TEST_F(FarmRegionsTest, ALocksTileShowsTheSeedEnergyItStillAsks) {
    std::unique_ptr<Farm> farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    MetaWorld::WorldVirtualArea* lock = Regions().GetAreaLockByIndex(engine::Vector2Int{7, 5});
    ASSERT_NE(lock, nullptr);
    const engine::Transform* price = lock->transform().Find("Price/PriceText");
    ASSERT_NE(price, nullptr);
    const auto* text = price->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    auto drawn = [&] {
        const auto& frame = renderBackend().lastFrame();
        const auto found = std::ranges::find_if(frame, [&](const engine::DrawCommand& command) {
            return command.kind == engine::DrawKind::Text && command.source == text->gameObject().objectId();
        });
        return found == frame.end() ? std::string("nothing") : found->name;
    };
    EXPECT_EQ(drawn(), "nothing") << "under the clouds";

    MetaWorld::CurrencySystemAdapter::TracksEarn(Regions().FindRegionById(1)->pointsToUnlock);
    Regions().FindRegionById(1)->TryToUnlock();
    RunFor(1.5);
    const int asked = lock->PointsToUnlock();
    ASSERT_GT(asked, 1);
    EXPECT_EQ(drawn(), std::to_string(asked));
    lock->SpentPoints(1, true);
    Step();
    EXPECT_EQ(drawn(), std::to_string(asked - 1));
    PayInFull({7, 5});
    Step();
    EXPECT_EQ(drawn(), "nothing") << "once open";
}

TEST_F(FarmRegionsTest, AReleasedTrashCarriesItsGroupsExtraItemsAndKeepsThemAndItsUsesAcrossARestart) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    Regions().FindRegionById(3)->ForceUnlock();
    RunFor(1.5);
    const auto* trash = farm->ItemOn({4, 15});
    ASSERT_NE(trash, nullptr);
    EXPECT_EQ(trash->GridItem()->ItemType(), ObjectType::Trash);
    const auto& record = trash->GridItem()->ItemData();
    ASSERT_NE(record, nullptr);
    const auto extra = std::dynamic_pointer_cast<MetaWorld::TrashAdditionalData>(record->additionalData);
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->items.size(), 1u);
    EXPECT_EQ(extra->items[0]->itemType, ObjectType::Coin);
    EXPECT_TRUE(Regions().FindRegionById(3)->isOpen);

    // Tapped once, it comes back after a restart with one use less and its extra coin.
    const auto* container = dynamic_cast<const MetaWorld::Trash*>(trash->GridItem());
    ASSERT_NE(container, nullptr);
    const int uses = container->CountTaps();
    farm->Down(farm->CellCentre({4, 15}));
    farm->Up(farm->CellCentre({4, 15}));
    RunFor(1);
    ASSERT_EQ(container->CountTaps(), uses - 1);
    world().SetApplicationFocus(false);
    Restart();
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(farm->ItemOn({4, 15}), nullptr);
    const auto* restored = dynamic_cast<const MetaWorld::Trash*>(farm->ItemOn({4, 15})->GridItem());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->CountTaps(), uses - 1);
    ASSERT_NE(restored->ExtraItems(), nullptr);
    ASSERT_EQ(restored->ExtraItems()->items.size(), 1u);
    EXPECT_EQ(restored->ExtraItems()->items[0]->itemType, ObjectType::Coin);
}

// A group's item that finds no room when the group opens waits for room, across a restart, and comes
// onto the farm once room appears; it never shows the tip while it waits of its own accord. Played on
// a copy of the farm whose first region's group hides a trash of four cells.
TEST_F(FarmRegionsTest, AnItemWithNoRoomWaitsAcrossARestartAndComesOnceThereIsRoom) {
    const std::filesystem::path content = harness().dataFolder() / "content";
    std::filesystem::copy(world().resources().dataRoot(), content, std::filesystem::copy_options::recursive);
    {
        const std::filesystem::path map = content / "Maps" / "MergeMainScene.json";
        nlohmann::json asset = nlohmann::json::parse(std::ifstream(map));
        asset["locks"][0]["groups"][0]["item"] = {{"type", "Trash"}, {"sort", "None"}, {"level", 5}};
        std::ofstream(map) << asset.dump();
    }
    world().resources().SetDataRoot(content);
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    // Every free cell taken.
    for (MetaWorld::MetaWorldTile* cell : farm->grid().Areas()) {
        if (cell->Interactable() && !cell->IsOccupied()) {
            const auto record = hayloft::testing::SavedItem(ObjectType::Decor, 1, cell->PositionOnTilemap());
            const MetaWorld::SpawnPrefs prefs(record);
            ASSERT_TRUE(MetaWorld::MapAdapter::InstantiateAreaItemOnSelfGridPosition(record, false, &prefs));
        }
    }
    MetaWorld::CurrencySystemAdapter::TracksEarn(100);
    Regions().FindRegionById(1)->TryToUnlock();
    RunFor(1.5);
    PayInFull({6, 5});
    PayInFull({5, 5});  // the group is open; its trash needs four cells, and only its own two are free
    MetaWorld::WorldVirtualArea& main = *Regions().GetAreaLockByIndex(engine::Vector2Int{5, 5});
    EXPECT_TRUE(main.HasPendingContent());
    EXPECT_EQ(farm->window->mapIsOccupied, 1);
    RunFor(0.5);
    EXPECT_EQ(farm->window->mapIsOccupied, 1) << "no tip while it waits";
    EXPECT_EQ(BigTrash(*farm), 0);

    world().SetApplicationFocus(false);  // saved, with the lock whose item waits
    EXPECT_NE(engine::Preferences::GetString(WorldAreas::WaitingContentPrefsName), "");
    Restart();
    world().resources().SetDataRoot(content);
    farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    RunFor(0.5);
    EXPECT_TRUE(Regions().GetAreaLockByIndex(engine::Vector2Int{5, 5})->HasPendingContent());
    EXPECT_EQ(BigTrash(*farm), 0);
    EXPECT_EQ(farm->window->mapIsOccupied, 0);

    // Four cells freed together: the trash comes there at the next frame.
    for (const engine::Vector2Int cell : {engine::Vector2Int{10, 11}, {11, 11}, {10, 10}, {11, 10}}) {
        ASSERT_NE(farm->ItemOn(cell), nullptr);
        farm->ItemOn(cell)->GridItem()->SelfDestroy();
    }
    RunFor(0.5);
    EXPECT_EQ(BigTrash(*farm), 1);
    ASSERT_NE(farm->ItemOn({10, 11}), nullptr);
    EXPECT_EQ(farm->ItemOn({10, 11})->GridItem()->ItemType(), ObjectType::Trash);
    EXPECT_FALSE(Regions().GetAreaLockByIndex(engine::Vector2Int{5, 5})->HasPendingContent());
    world().SetApplicationFocus(false);
    EXPECT_FALSE(engine::Preferences::HasKey(WorldAreas::WaitingContentPrefsName));
}

}  // namespace
