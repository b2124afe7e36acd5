// The farm's top bar: the currency amounts follow every change, and the next puzzle level shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/text.h"
#include "farm_map/currency/currency_bar_controller.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/puzzle_handoff/ui_name_level.h"
#include "farm_map/save/save_system_adapter.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using MetaWorld::CurrencyBarController;
using MetaWorld::CurrencySystemAdapter;

class FarmTopBarTest : public engine::test::WorldTest {
  protected:
    // Picks the bar by its currency field, and the first match wins. With no such bar the result
    // is a text that equals no amount, so the comparison fails with a readable message instead of
    // reading through a null pointer.
    static std::string Shown(MetaWorld::Currency currency) {
        for (CurrencyBarController* bar : engine::FindObjectsOfType<CurrencyBarController>()) {
            if (bar->currency == currency) {
                return bar->counter->text();
            }
        }
        return "<no counter>";
    }
};

TEST_F(FarmTopBarTest, TheBarShowsTheBalancesAsTheyChangeAndTheNextPuzzleLevel) {
    // Set before the load so that the farm finds it when it starts; the label checked at the end
    // must show this same 6.
    engine::Preferences::SetInt("CurrentLevel", 6);
    std::unique_ptr<Farm> farm = Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(Shown(MetaWorld::Currency::Coins), "10");  // the starting balances of a new game
    EXPECT_EQ(Shown(MetaWorld::Currency::Woods), "20");
    EXPECT_EQ(Shown(MetaWorld::Currency::Crystals), "50");

    // Coins go from 10 to 10 + 25 = 35 and crystals from 50 to 50 - 8 = 42. No frame runs before
    // the texts are read, so the bar has to follow within the calls themselves.
    CurrencySystemAdapter::CurrencyEarn(MetaWorld::Currency::Coins, 25);
    EXPECT_TRUE(CurrencySystemAdapter::CrystalsSpend(8));
    EXPECT_EQ(Shown(MetaWorld::Currency::Coins), "35");
    EXPECT_EQ(Shown(MetaWorld::Currency::Crystals), "42");

    auto* level = engine::FindObjectOfType<MetaWorld::UINameLevel>();
    ASSERT_NE(level, nullptr);
    // The label's text component sits on the same object as the level component.
    EXPECT_EQ(level->gameObject().GetComponent<engine::Text>()->text(), "6");
}

}  // namespace
