// The recycled booster: its settings are added to the puzzle's booster stock and written before the
// popup hears of them; without settings it stays.

#include "farm_map/items/recycled_booster.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/preferences.h"
#include "tests/support/map_items_scene.h"

namespace {

using MetaWorld::RecycledBooster;
using MetaWorld::RecycledBoosterSettings;
using MetaWorld::Services::Boosters;

// A one-row map of two cells is enough here, since the booster takes one cell and nothing is
// spawned from it.
class RecycledBoosterTest : public hayloft::testing::MapItemsTest {
  protected:
    RecycledBoosterTest() { Build({"##"}); }
};

TEST_F(RecycledBoosterTest, AddsEachSettingToTheStockBeforeThePopupHearsOfThem) {
    // Two trucks are already in stock, so adding three must give 5, while a plain overwrite would
    // give 3.
    engine::Preferences::SetInt("Booster_TowTruck", 2);
    auto* booster = Place<RecycledBooster>(Record(MetaWorld::ObjectType::RecycledBooster, 1), {0, 0});
    ASSERT_NE(booster, nullptr);
    booster->SetSettings({{Boosters::TowTruck, 3}, {Boosters::Combine, 1}});
    std::vector<int> seen;
    const engine::Subscription click =
        RecycledBooster::OnClick().Subscribe([&](const std::vector<RecycledBoosterSettings>& settings) {
            // The stock is read inside the handler rather than after the tap, so the test fails if
            // the event is raised before the preferences are written. The expected {2, 5, 1} is
            // two settings, 2 + 3 trucks and 0 + 1 combine.
            seen = {static_cast<int>(settings.size()), engine::Preferences::GetInt("Booster_TowTruck"),
                    engine::Preferences::GetInt("Booster_Combine")};
        });
    booster->OnTapRelease();
    Step();
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 1}));
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(RecycledBoosterTest, WithoutSettingsItStays) {
    auto* booster = Place<RecycledBooster>(Record(MetaWorld::ObjectType::RecycledBooster, 1), {0, 0});
    ASSERT_NE(booster, nullptr);
    EXPECT_FALSE(booster->Settings().empty()) << "the template's";
    // Placing the booster already gave it the template's settings, so they have to be emptied for
    // this case to arise.
    booster->SetSettings({});
    int clicks = 0;
    const engine::Subscription click =
        RecycledBooster::OnClick().Subscribe([&](const std::vector<RecycledBoosterSettings>&) { ++clicks; });
    booster->OnTapRelease();
    Step();
    EXPECT_EQ(clicks, 0);
    // No event alone would not prove that the booster stayed, so the map is checked too.
    EXPECT_EQ(Kinds(), std::vector<std::string>{"RecycledBooster.1"});
}

}  // namespace
