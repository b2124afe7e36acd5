// Resources and trash on the loaded farm, tapped with a finger: a coin is collected once and reaches
// the resource hub; level-1 trash gives one item per tap.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/items/recycled_booster.h"
#include "farm_map/items/resources_events.h"
#include "farm_map/items/trash.h"
#include "farm_map/save/save_system_adapter.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectType;

// Each test puts its items on known cells through saved records, taps them as a player would, and
// then compares the map, the raised events and the stored preferences with what the tap should
// have done.
class FarmResourcesTest : public engine::test::WorldTest {
  protected:
    // Press and release fall on the same point, so the touch is a tap and not a drag. The world
    // then runs on for a while, so callers check the settled result rather than the frame of the
    // release.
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
    // Declared after the counter its handler writes to, so it is destroyed first.
    const engine::Subscription pick =
        Merge::MetaGame::Code::ResourcesSystem::ResourcesEvents::OnResourcePick().Subscribe(
            [&](MetaWorld::IGridItem& item) {
                EXPECT_EQ(item.ItemType(), ObjectType::Coin);
                ++picks;
            });
    // Counted with the coin still on the map: picking it takes one away and the trash adds one, so
    // the total ends where it began.
    const size_t before = farm->Items().size();

    Tap(*farm, {10, 10});
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(farm->ItemOn({10, 10}), nullptr);

    ASSERT_NE(farm->ItemOn({14, 10}), nullptr);
    // The same pointer is read again after the tap, so the trash has to stay on the map through
    // it.
    auto* trash = dynamic_cast<MetaWorld::Trash*>(farm->ItemOn({14, 10})->GridItem());
    ASSERT_NE(trash, nullptr);
    const int uses = trash->CountTaps();
    Tap(*farm, {14, 10});
    EXPECT_EQ(trash->CountTaps(), uses - 1);
    EXPECT_EQ(farm->Items().size(), before);  // the coin gone, one item from the trash
    EXPECT_EQ(picks, 1);
}

// A recycled booster's tap adds its template's boosters to the puzzle's stock, written at once, tells
// the booster popup, and the item goes.
TEST_F(FarmResourcesTest, ARecycledBoosterGrantsItsTemplatesBoosters) {
    struct Case {
        int level;
        std::vector<MetaWorld::RecycledBoosterSettings> granted;
    };
    using MetaWorld::Services::Boosters;
    // The order inside a list counts, because the popup's settings are compared with it as whole
    // vectors.
    const Case cases[] = {
        {1, {{Boosters::TowTruck, 1}}},
        {2, {{Boosters::TowTruck, 1}, {Boosters::MonsterTruck, 1}}},
        {3, {{Boosters::TowTruck, 2}, {Boosters::MonsterTruck, 1}, {Boosters::Combine, 1}}},
        {4,
         {{Boosters::TowTruck, 2}, {Boosters::MonsterTruck, 2}, {Boosters::Combine, 1}, {Boosters::Four, 1}}},
    };
    std::vector<std::shared_ptr<SaveSystem::ISaveData>> saved;
    for (const Case& c : cases) {
        // Levels 1 to 4 lie on (11,10) to (14,10), one cell each.
        saved.push_back(SavedItem(ObjectType::RecycledBooster, c.level, {10 + c.level, 10}));
    }
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    std::vector<MetaWorld::RecycledBoosterSettings> shown;
    const engine::Subscription popup = MetaWorld::RecycledBooster::OnClick().Subscribe(
        [&](const std::vector<MetaWorld::RecycledBoosterSettings>& settings) {
            // Above 0 is enough here; the exact totals are compared after the tap.
            for (const auto& setting : settings) {
                // Written before the popup hears of it.
                EXPECT_GT(engine::Preferences::GetInt("Booster_" + std::string(ToString(setting.name)), 0),
                          0);
            }
            shown = settings;
        });
    // Grants add up over the taps, so the expected stock is a running total: tow trucks go 1, 2,
    // 4, 6 over the four levels.
    std::map<Boosters, int> stock;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Tap(*farm, {10 + c.level, 10});
        // No two cases grant the same list, so a popup that stayed silent would leave the previous
        // list here and fail.
        EXPECT_EQ(shown, c.granted);
        EXPECT_EQ(farm->ItemOn({10 + c.level, 10}), nullptr);
        for (const auto& setting : c.granted) {
            stock[setting.name] += setting.count;
        }
        for (const auto& [booster, count] : stock) {
            EXPECT_EQ(engine::Preferences::GetInt("Booster_" + std::string(ToString(booster)), 0), count)
                << ToString(booster);
        }
    }
}

}  // namespace
