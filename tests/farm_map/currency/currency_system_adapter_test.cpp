/*
 * Checks the facade through which the farm map earns, spends and caps its six currencies on top of
 * CurrencySettings. CurrencyEarn holds the balance to its cap, announces the excess as residue,
 * stores the result and then raises the currency's own event. Coins, woods and seeds changed
 * directly in the store are reported too, by a listener that Init subscribes, so Init must run
 * first in each run of the game. A puzzle pay takes another path: it is only recorded in the
 * preferences, with its residue, and leaves the balance alone.
 */
#include "farm_map/currency/currency_system_adapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/warehouses_database.h"
#include "farm_map/services/lives_store.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {
namespace {

using Prototype::CurrencySystem::CurrencySettings;
using Facade = CurrencySystemAdapter;

// Every facade and store event, in order: "residue Coins 20", "store Coins 100", "coins 100".
struct Events {
    // Facade and store listeners write into one list, so a test can compare their order as well as
    // their amounts. The callbacks hold `this`, so the object must not be copied or moved; the
    // name of the event is captured by value, because the lambda that makes them is gone when the
    // constructor ends.
    Events() {
        const auto changed = [this](const char* what) {
            return [this, what](int balance) {
                seen.push_back(std::string(what) + " " + std::to_string(balance));
            };
        };
        subscriptions.push_back(Facade::OnTracksChanged().Subscribe(changed("tracks")));
        subscriptions.push_back(Facade::OnCoinsChanged().Subscribe(changed("coins")));
        subscriptions.push_back(Facade::OnSeedsChanged().Subscribe(changed("seeds")));
        subscriptions.push_back(Facade::OnWoodsChanged().Subscribe(changed("woods")));
        subscriptions.push_back(Facade::OnCrystalsChanged().Subscribe(changed("crystals")));
        subscriptions.push_back(Facade::OnStarsChanged().Subscribe(changed("stars")));
        subscriptions.push_back(Facade::OnResidue().Subscribe([this](Currency currency, int excess) {
            seen.push_back("residue " + ToString(currency) + " " + std::to_string(excess));
        }));
        const auto store = [this](const std::string& name, int amount) {
            seen.push_back("store " + name + " " + std::to_string(amount));
        };
        subscriptions.push_back(CurrencySettings::OnAdd().Subscribe(store));
        subscriptions.push_back(CurrencySettings::OnSpend().Subscribe(store));
    }
    std::vector<std::string> seen;
    // Declared after `seen`, so the subscriptions are destroyed before the list their callbacks
    // fill.
    std::vector<engine::Subscription> subscriptions;
};

// Counts the Clear calls, the one effect on lives that these tests look at; the other two methods
// are there to complete the interface.
class LivesCounter final : public Services::ILivesStore {
  public:
    void Clear() override { ++clears; }
    [[nodiscard]] int CurrentCountLives() const override { return 0; }
    void AddHeart() override {}
    int clears = 0;
};

// A run after the loader scene: the keys made, the store listened to, and a data-asset store whose
// warehouses hold 100 coins and 100 wood.
class CurrencySystemAdapterTest : public engine::test::WorldTest {
  protected:
    CurrencySystemAdapterTest() {
        Facade::Init();
        for (WarehouseNames name : {WarehouseNames::CoinsWarehouse, WarehouseNames::WoodsWarehouse}) {
            // The size is left as Add makes it, and the 100 in the expected values comes from
            // there. Coins are added before wood, an order that a test below relies on.
            warehouses.Add();
            warehouses.warehouses.back().name = name;
        }
        auto* store = engine::GameObject::Create("PersistableSO")->AddComponent<Kestrin::PersistableSO>();
        store->objectsToPersist = {&warehouses};
        store->warehousesDatabase = &warehouses;
        Step();
    }

    // Goes past the facade, so a test can start from a balance over the cap, such as 120 coins
    // with room for 100.
    static void Set(const char* key, int amount) { CurrencySettings::SetCurrency(key, amount); }

    Warehouses::WarehousesDatabase warehouses;
};

TEST_F(CurrencySystemAdapterTest, AFreshInstallHasTheSixCurrenciesAtZeroInCreationOrder) {
    EXPECT_EQ(CurrencySettings::GetListCurrency(),
              (std::vector<std::string>{"Tracks", "Coins", "Seeds", "Woods", "Crystals", "Stars"}));
    EXPECT_EQ(engine::Preferences::GetString("List_Currency"), "Tracks;Coins;Seeds;Woods;Crystals;Stars");
    for (int balance : {Facade::TracksGet(), Facade::CoinsGet(), Facade::SeedsGet(), Facade::WoodsGet(),
                        Facade::CrystalsGet(), Facade::StarsGet()}) {
        EXPECT_EQ(balance, 0);
    }
    // None has no balance behind it and reads -1, as a name without a key does in the store.
    EXPECT_EQ(Facade::CurrencyGet(Currency::None), -1);
}

TEST_F(CurrencySystemAdapterTest, CappedEarningsReportTheExcessBeforeAnyBalanceChanges) {
    struct Case {
        Currency currency;
        const char* key;
        int have;
        int earn;
        std::vector<std::string> seen;
        int balance;
    };
    // The excess is the balance plus the earning, less the cap: 90 + 30 - 100 = 20 for coins and
    // 9990 + 20 - 9999 = 11 for crystals. An earning that fits, such as 10 + 40 = 50 wood, raises
    // no residue, and a negative one simply lowers the balance.
    const std::vector<Case> cases = {
        {Currency::Coins, "Coins", 90, 30, {"residue Coins 20", "store Coins 100", "coins 100"}, 100},
        // Above the cap (a warehouse went): brought down to it, the excess carrying the rest.
        {Currency::Coins, "Coins", 120, 5, {"residue Coins 25", "store Coins 100", "coins 100"}, 100},
        {Currency::Woods, "Woods", 10, 40, {"store Woods 50", "woods 50"}, 50},
        {Currency::Crystals,
         "Crystals",
         9990,
         20,
         {"residue Crystals 11", "store Crystals 9999", "crystals 9999"},
         9999},
        {Currency::Seeds, "Seeds", 9999, 10, {"residue Seeds 10", "store Seeds 9999", "seeds 9999"}, 9999},
        {Currency::Stars, "Stars", 3, -2, {"store Stars 1", "stars 1"}, 1},
    };
    for (const Case& c : cases) {
        Set(c.key, c.have);
        // Created after Set, so the store event of the starting balance is not in this row's list.
        Events events;
        Facade::CurrencyEarn(c.currency, c.earn);
        EXPECT_EQ(events.seen, c.seen) << c.key << " " << c.have;
        EXPECT_EQ(Facade::CurrencyGet(c.currency), c.balance) << c.key;
    }
}

TEST_F(CurrencySystemAdapterTest, CapsComeFromTheWarehousesAndAreZeroWithoutThem) {
    // The cap is looked up when it is asked for, so a new size counts at once, with no call to
    // tell the facade.
    warehouses.GetWarehouse(WarehouseNames::CoinsWarehouse)->maxSize = 250;
    EXPECT_EQ(Facade::CurrencyMaxValue(Currency::Coins), 250);
    EXPECT_EQ(Facade::CurrencyMaxValue(Currency::Stars), 9999);
    EXPECT_EQ(Facade::CurrencyMaxValue(Currency::None), 0);

    // The fixture added the wood warehouse last, so pop_back removes that one and leaves the
    // coins' record.
    warehouses.warehouses.pop_back();  // no wood warehouse: every earning of wood is residue
    Events events;
    // With a cap of 0, all 15 go to residue, yet the unchanged balance of 0 is still stored and
    // announced.
    Facade::CurrencyEarn(Currency::Woods, 15);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"residue Woods 15", "store Woods 0", "woods 0"}));

    Facade::CurrencyEarn(Currency::None, 15);  // no balance: nothing at all
    EXPECT_EQ(events.seen.size(), 3u);
}

TEST_F(CurrencySystemAdapterTest, EachFacadeChangeRaisesItsEventOnceAndARefusedSpendSaysSo) {
    Set("Coins", 40);
    Set("Tracks", 7);
    Events events;
    // The facade's own store listener hears this change as well, but must keep quiet: only one
    // "coins 45" may follow the store line.
    Facade::CoinsEarn(5);
    // Refused, as 50 is more than 45. Nothing is stored, but the coins event is still raised with
    // the old balance, which is the second "coins 45" in the list.
    EXPECT_FALSE(Facade::CoinsSpend(50));
    EXPECT_TRUE(Facade::TracksSpend(7));
    Facade::CrystalsEarn(-3);  // uncapped, also below zero
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"store Coins 45", "coins 45", "coins 45", "store Tracks 0",
                                        "tracks 0", "store Crystals -3", "crystals -3"}));
    EXPECT_EQ(Facade::CoinsGet(), 45);
}

TEST_F(CurrencySystemAdapterTest, DirectStoreChangesOfCoinsWoodAndSeedsAreReported) {
    Set("Coins", 30);
    Set("Crystals", 30);
    Events events;
    EXPECT_EQ(CurrencySettings::SpendCurrency("Coins", 10), 20);  // a shop purchase
    // Crystals and tracks changed directly in the store raise no facade event, so each leaves a
    // store line alone.
    EXPECT_EQ(CurrencySettings::SpendCurrency("Crystals", 10), 20);
    CurrencySettings::AddCurrency("Seeds", 4);
    CurrencySettings::AddCurrency("Tracks", 4);
    // The facade's listener came first (Init), so its event precedes the test's store line.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"coins 20", "store Coins 20", "store Crystals 20",
                                                     "seeds 4", "store Seeds 4", "store Tracks 4"}));
}

TEST_F(CurrencySystemAdapterTest, AListenerEarningInsideAnEarningGetsItsOwnSingleEvent) {
    Events events;
    // A bonus earned from a store listener that runs before the facade's own (Init subscribes it anew).
    auto bonus = CurrencySettings::OnAdd().Subscribe([](const std::string& name, int amount) {
        // The amount keeps the bonus from feeding itself: its own earning announces 6, not 5.
        if (name == "Coins" && amount == 5) {
            Facade::CoinsEarn(1);
        }
    });
    // Subscribing the facade's listener again puts it behind the bonus, so the nested earning runs
    // while the outer one is still in progress.
    Facade::Init();
    Facade::CoinsEarn(5);
    std::vector<std::string> coins;
    for (const std::string& line : events.seen) {
        if (line.rfind("coins", 0) == 0) {
            coins.push_back(line);
        }
    }
    // The outer earning stores 5, the bonus stores 6 and raises "coins 6", and only then does the
    // outer one raise its event, with the balance as it now stands. Hence 6 twice, and never 5.
    EXPECT_EQ(coins, (std::vector<std::string>{"coins 6", "coins 6"}));
    EXPECT_EQ(Facade::CoinsGet(), 6);
}

TEST_F(CurrencySystemAdapterTest, APuzzlePayIsRecordedWithItsResidueAndChangesNoBalance) {
    Set("Coins", 80);
    Events events;
    // 80 + 30 = 110 against a cap of 100 gives a residue of 10, worked out from a balance that
    // itself stays at 80.
    Facade::CurrencyEarnInGame(Currency::Coins, 30);
    // The record names a currency by its number, 1 for coins and 3 for crystals, so renumbering
    // the enum would turn a saved pay into one of another currency.
    EXPECT_EQ(engine::Preferences::GetString("ingame_last_earn"), R"({"earns":[{"currency":1,"value":30}]})");
    EXPECT_EQ(Facade::HaveInGameResidue(Currency::Coins), 10);
    EXPECT_EQ(Facade::CoinsGet(), 80);
    EXPECT_TRUE(events.seen.empty());

    Facade::CurrencyEarnInGame(Currency::Crystals, 4);
    // 80 + 15 = 95 fits under the cap, so the residue of 10 from the first pay must be replaced by
    // 0 and not added to.
    Facade::CurrencyEarnInGame(Currency::Coins, 15);  // replaces, one entry per currency
    EXPECT_EQ(engine::Preferences::GetString("ingame_last_earn"),
              R"({"earns":[{"currency":1,"value":15},{"currency":3,"value":4}]})");
    EXPECT_EQ(Facade::HaveInGameResidue(Currency::Coins), 0);
    EXPECT_EQ(Facade::GetLastEarnedResidue(Currency::Coins), 0);
    EXPECT_EQ(Facade::GetLastEarnedValue(Currency::Coins), 15);
    EXPECT_EQ(Facade::GetLastEarnedValue(Currency::Stars), 0);
}

TEST_F(CurrencySystemAdapterTest, AfterARestartTheRecordIsReadBackAndTheResidueIsGone) {
    Set("Coins", 95);
    Facade::CurrencyEarnInGame(Currency::Coins, 30);
    // Puts the balance and the record on disk before the restart, which reads them back.
    CurrencySettings::SaveSettings();
    Restart();
    // A restart drops what Init set up, so it has to run again before the facade is used.
    Facade::Init();
    // Two residues of the same pay part here: the one for the running game is back to 0, while the
    // one of the last earning is still 95 + 30 - 100 = 25.
    EXPECT_EQ(Facade::HaveInGameResidue(Currency::Coins), 0);
    EXPECT_EQ(Facade::GetLastEarnedValue(Currency::Coins), 30);
    EXPECT_EQ(Facade::GetLastEarnedResidue(Currency::Coins), 25);  // kept with the record
    EXPECT_EQ(Facade::CoinsGet(), 95);

    // A record that can't be parsed counts as no record: the last earning reads 0 and a warning is
    // logged, with no failure.
    engine::Preferences::SetString("ingame_last_earn", "{not json");
    Restart();
    Facade::Init();
    EXPECT_EQ(Facade::GetLastEarnedValue(Currency::Coins), 0);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Warning, "The earning record \"ingame_last_earn\" is unreadable"));
}

TEST_F(CurrencySystemAdapterTest, ANewGameSetsTheStartingBalancesAndTheResetSpendsThem) {
    LivesCounter lives;
    Services::LivesStore::Install(&lives);
    // Tracks belong to neither the starting balances nor the reset, so these 12 must come through
    // both calls.
    Set("Tracks", 12);
    Events events;
    Facade::DebugAddCurrency();
    // Set directly in the store: the facade reports coins, seeds and wood (its listener came first).
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"coins 10", "store Coins 10", "seeds 45", "store Seeds 45",
                                        "woods 20", "store Woods 20", "store Crystals 50", "store Stars 1"}));
    EXPECT_EQ(lives.clears, 1);

    Set("Coins", -4);  // a balance below zero is spent to 0 too
    Facade::DebugRemoveCurrency();
    for (Currency currency :
         {Currency::Coins, Currency::Seeds, Currency::Woods, Currency::Crystals, Currency::Stars}) {
        EXPECT_EQ(Facade::CurrencyGet(currency), 0) << ToString(currency);
    }
    EXPECT_EQ(Facade::TracksGet(), 12);
}

// Runs Init but creates no PersistableSO, so the facade has no warehouse database to ask.
class CurrencySystemAdapterAloneTest : public engine::test::WorldTest {
  protected:
    CurrencySystemAdapterAloneTest() { Facade::Init(); }
};

TEST_F(CurrencySystemAdapterAloneTest, WithoutTheDataAssetStoreCoinsHaveNoRoomAndLivesStay) {
    LivesCounter lives;
    Services::LivesStore::Install(&lives);
    Facade::DebugAddCurrency();
    EXPECT_EQ(lives.clears, 0);
    // Without a database the cap is 0, the same as for a missing warehouse, and a warning tells of
    // it.
    EXPECT_EQ(Facade::CurrencyMaxValue(Currency::Coins), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No warehouses database"));
}

}  // namespace
}  // namespace MetaWorld
