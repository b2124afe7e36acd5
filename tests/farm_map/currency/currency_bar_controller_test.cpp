/*
 * Drives the counters and sliders of a currency from the stored amounts and checks what they show.
 * A change made through CurrencySettings reaches a started label or slider within the same call,
 * while the hint for a full warehouse waits for the end of the frame, so the tests read texts at
 * once but step the world before they read hints. Capacities come from a warehouse database that
 * the fixture owns and hangs on a store object; a slider follows changes of that database as well
 * as of the amount.
 */
#include "farm_map/currency/currency_bar_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/currency/slider_controller.h"
#include "farm_map/currency/warehouses_database.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

using Prototype::CurrencySystem::CurrencySettings;

// The currencies ready and a data-asset store whose coin and wood warehouses hold 150.
class CurrencyBarControllerTest : public engine::test::WorldTest {
  protected:
    CurrencyBarControllerTest() {
        // Init comes first because it makes the currency keys: SetCurrency refuses a name without
        // one, and the amounts the tests set would be lost.
        CurrencySystemAdapter::Init();
        for (WarehouseNames name : {WarehouseNames::CoinsWarehouse, WarehouseNames::WoodsWarehouse}) {
            warehouses.Add();
            warehouses.warehouses.back().name = name;
            warehouses.warehouses.back().maxSize = 150;
        }
        auto* store = engine::GameObject::Create("PersistableSO")->AddComponent<Kestrin::PersistableSO>();
        // The store gets the address of the fixture's own database, so a test that edits
        // `warehouses` edits what the sliders read.
        store->objectsToPersist = {&warehouses};
        store->warehousesDatabase = &warehouses;
        hints = CurrencyBarController::OnStartHint().Subscribe([this](Currency c) { hinted.push_back(c); });
        Step();
    }

    // Fills one of the two label fields and leaves the other alone; Shown reads tmpText when it is
    // set and counter otherwise, so both kinds of label can be tested. A caller that reads the
    // text runs a frame first.
    CurrencyBarController* Counter(Currency currency, bool richText) {
        auto* object = engine::GameObject::Create(ToString(currency) + "Counter");
        auto* label = object->AddComponent<engine::Text>();
        auto* bar = object->AddComponent<CurrencyBarController>();
        bar->currency = currency;
        (richText ? bar->tmpText : bar->counter) = label;
        return bar;
    }
    static std::string Shown(const CurrencyBarController& bar) {
        return (bar.tmpText ? bar.tmpText : bar.counter)->text();
    }

    Warehouses::WarehousesDatabase warehouses;
    std::vector<Currency> hinted;
    // Declared after `hinted`, so it is destroyed before the vector its callback writes to.
    engine::Subscription hints;
};

TEST_F(CurrencyBarControllerTest, ACounterShowsItsAmountAndAnnouncesAFullWarehouseAtTheEndOfTheFrame) {
    // One below the 150 the warehouse holds, so the first frame must bring no hint. Reaching 150
    // exactly already counts as full.
    CurrencySettings::SetCurrency("Coins", 149);
    CurrencyBarController* coins = Counter(Currency::Coins, true);
    CurrencyBarController* woods = Counter(Currency::Woods, false);
    Step();
    EXPECT_EQ(Shown(*coins), "149");
    EXPECT_EQ(Shown(*woods), "0");
    EXPECT_TRUE(hinted.empty());

    CurrencySettings::SetCurrency("Coins", 150);
    EXPECT_EQ(Shown(*coins), "150");
    EXPECT_EQ(coins->counterValue, 150);
    EXPECT_TRUE(hinted.empty());  // not before the frame ends
    Step();
    EXPECT_EQ(hinted, std::vector<Currency>{Currency::Coins});

    // Two changes in one frame while full: two hints. The woods counter ignores them.
    hinted.clear();
    // The store itself knows no capacity: 150 + 5 = 155, then 155 - 1 = 154. Both amounts are
    // still at or over 150, so the spend brings a hint just as the earning does.
    CurrencySettings::AddCurrency("Coins", 5);
    (void)CurrencySettings::SpendCurrency("Coins", 1);
    Step();
    EXPECT_EQ(hinted, (std::vector<Currency>{Currency::Coins, Currency::Coins}));
    EXPECT_EQ(Shown(*coins), "154");
    EXPECT_EQ(Shown(*woods), "0");

    // Disabled, it follows nothing.
    hinted.clear();
    coins->SetEnabled(false);
    CurrencySettings::SetCurrency("Coins", 7);
    Step();
    EXPECT_EQ(Shown(*coins), "154");
    EXPECT_TRUE(hinted.empty());
}

TEST_F(CurrencyBarControllerTest, TheIconTakesTheSpriteOfItsCurrency) {
    CurrencyBarController* bar = Counter(Currency::Crystals, false);
    bar->icon = bar->gameObject().AddComponent<engine::Image>();
    bar->icons = {"coin_icon", "wood_icon", "crystal_icon"};
    // Called by hand, with no frame run, so the icon must be set by this call alone.
    bar->OnValidate();
    EXPECT_EQ(bar->icon->sprite(), "crystal_icon");
}

TEST_F(CurrencyBarControllerTest, ASliderFollowsTheAmountAndTheCapacityOfItsWarehouse) {
    CurrencySettings::SetCurrency("Coins", 120);
    auto* object = engine::GameObject::Create("CoinsSlider");
    auto* slider = object->AddComponent<engine::Slider>();
    auto* controller = object->AddComponent<SliderController>();
    // Only the currency is set here; the controller works out the warehouse name from it.
    controller->currency = Currency::Coins;
    Step();
    EXPECT_EQ(controller->warehouseName, WarehouseNames::CoinsWarehouse);
    EXPECT_FLOAT_EQ(slider->maxValue(), 150.0f);
    EXPECT_FLOAT_EQ(slider->value(), 120.0f);

    for (Warehouses::Warehouse& warehouse : warehouses.warehouses) {
        // Gives both warehouses a level worth 70, after the slider has taken its range. Creating
        // level 1 of the coin warehouse then raises its top from 150 to 150 + 70 = 220, and the
        // value stays at 120.
        warehouse.levels = {{0, "Level_1", 70}};
    }
    warehouses.Create(WarehouseNames::WoodsWarehouse, 1);  // another warehouse: no change
    EXPECT_FLOAT_EQ(slider->maxValue(), 150.0f);
    warehouses.Create(WarehouseNames::CoinsWarehouse, 1);
    EXPECT_FLOAT_EQ(slider->maxValue(), 220.0f);
    EXPECT_FLOAT_EQ(slider->value(), 120.0f);

    CurrencySettings::SetCurrency("Woods", 30);
    EXPECT_FLOAT_EQ(slider->value(), 120.0f);
    // 120 + 40 = 160 lies over the old top of 150 but inside the new one of 220.
    CurrencySettings::AddCurrency("Coins", 40);
    EXPECT_FLOAT_EQ(slider->value(), 160.0f);
}

TEST_F(CurrencyBarControllerTest, ASliderWithoutAWarehouseRecordKeepsItsRange) {
    auto* object = engine::GameObject::Create("CrystalsSlider");
    auto* slider = object->AddComponent<engine::Slider>();
    // The fixture makes records for coins and wood only, so crystals have no capacity to take
    // over. The range set here must survive, while the amount is still followed.
    slider->SetMaxValue(10.0f);
    auto* controller = object->AddComponent<SliderController>();
    controller->currency = Currency::Crystals;
    CurrencySettings::SetCurrency("Crystals", 4);
    Step();
    EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning, "No warehouse record for the slider: CrystalsWarehouse"));
}

}  // namespace
}  // namespace MetaWorld
