/*
 * Exercises the store that keeps each currency's amount under its name in the preferences, and the
 * panel that shows one of them. A name is accepted only once it has a key; a change is then
 * written to disk, announced by the add or spend event, and returned as the new amount, while a
 * refused change returns -1 and raises nothing. A separate list in the preferences holds the names
 * that were created. The last tests press the panel's buttons and read its label.
 */
#include "farm_map/currency/currency_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/text.h"
#include "farm_map/currency/test_currency.h"

namespace Prototype::CurrencySystem {
namespace {

// Every store event as "<event> <name> <amount>", with the amount then on disk.
struct StoreEvents {
    // Both callbacks capture `this`, so the object has to stay where it was built; a copy or a
    // move would leave them writing to the old one.
    StoreEvents() {
        add = CurrencySettings::OnAdd().Subscribe(
            [this](const std::string& name, int amount) { Record("add", name, amount); });
        spend = CurrencySettings::OnSpend().Subscribe(
            [this](const std::string& name, int amount) { Record("spend", name, amount); });
    }
    void Record(const char* what, const std::string& name, int amount) {
        seen.push_back(std::string(what) + " " + name + " " + std::to_string(amount));
        // Opens the file anew for each event instead of asking Preferences, since the live values
        // would look right even if nothing had been written yet.
        const engine::PreferenceStore onDisk(
            std::filesystem::path(engine::Application::persistentDataPath()) /
            engine::PreferenceStore::kFileName);
        // The default of -100 is an amount no test stores, so a key missing from the file can't
        // pass for a balance or for the -1 of a refusal.
        onDiskWhenRaised.push_back(onDisk.GetInt(name, -100));
    }

    std::vector<std::string> seen;
    std::vector<int> onDiskWhenRaised;
    // The subscriptions come after the vectors, so they are destroyed before the data their
    // callbacks write to.
    engine::Subscription add;
    engine::Subscription spend;
};

class CurrencySettingsTest : public engine::test::WorldTest {};

TEST_F(CurrencySettingsTest, ChangesAreStoredAndOnDiskBeforeTheirEvent) {
    // A key alone is enough for the store to accept the name; it need not be in the list of
    // currencies.
    engine::Preferences::SetInt("Coins", 3);
    StoreEvents events;

    EXPECT_EQ(CurrencySettings::AddCurrency("Coins", -5), -2);  // may go below zero
    EXPECT_EQ(CurrencySettings::SetCurrency("Coins", 7), 7);
    EXPECT_EQ(CurrencySettings::SetCurrency("Coins", 4), 4);  // lower: still the add event
    // The whole balance may be spent: 4 - 4 = 0 passes, and the next spend of 1 from 0 is refused.
    EXPECT_EQ(CurrencySettings::SpendCurrency("Coins", 4), 0);
    EXPECT_EQ(CurrencySettings::SpendCurrency("Coins", 1), -1);  // refused: nothing raised

    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"add Coins -2", "add Coins 7", "add Coins 4", "spend Coins 0"}));
    EXPECT_EQ(events.onDiskWhenRaised, (std::vector<int>{-2, 7, 4, 0}));
    EXPECT_EQ(CurrencySettings::GetCurrency("Coins"), 0);
    EXPECT_TRUE(log().Contains("AddCurrency: Coins -5"));
    EXPECT_TRUE(log().Contains("SetCurrency: Coins 4"));
}

TEST_F(CurrencySettingsTest, ANameWithoutKeyReadsMinusOneAndChangesNothing) {
    StoreEvents events;
    EXPECT_EQ(CurrencySettings::GetCurrency("Currency_1"), -1);
    EXPECT_EQ(CurrencySettings::AddCurrency("Currency_1", 10), -1);
    EXPECT_EQ(CurrencySettings::SetCurrency("Currency_1", 10), -1);
    // Even a spend of 0 is refused here, so the missing key decides and not the amount.
    EXPECT_EQ(CurrencySettings::SpendCurrency("Currency_1", 0), -1);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_FALSE(engine::Preferences::HasKey("Currency_1"));
    EXPECT_TRUE(log().Contains("AddCurrency: Currency_1 10"));  // logged all the same
    EXPECT_TRUE(log().Contains("SetCurrency: Currency_1 10"));
}

// A balance the file holds as another type: 45.0 is 45, and a merge's +3 makes 48; a value that is no
// whole number is dropped and the change refused, never made from a default of -1 (-1 + 3 = 2).
TEST_F(CurrencySettingsTest, ABalanceOfTheWrongTypeIsReadExactlyOrRefused) {
    // The file is swapped between Quit and Restart, when no run is live that could write over it,
    // and the new run loads it.
    harness().Quit();
    std::ofstream(std::filesystem::path(engine::Application::persistentDataPath()) / "preferences.json")
        << R"({"Seeds": 45.0, "Coins": "lots", "Woods": "20"})";
    Restart();
    EXPECT_EQ(CurrencySettings::AddCurrency("Seeds", 3), 48);
    EXPECT_EQ(CurrencySettings::AddCurrency("Coins", 3), -1);
    EXPECT_EQ(CurrencySettings::SpendCurrency("Coins", 1), -1);
    // The unreadable value is removed and not kept as it was, so the coins are now a name without
    // a key.
    EXPECT_FALSE(engine::Preferences::HasKey("Coins"));
    // Text that spells a whole number still counts: "20" is read as 20, and 20 - 5 = 15.
    EXPECT_EQ(CurrencySettings::SpendCurrency("Woods", 5), 15);
    // A second restart shows that the corrected balances reached the file and were not merely
    // converted in memory.
    Restart();
    EXPECT_EQ(CurrencySettings::GetCurrency("Seeds"), 48);
    EXPECT_EQ(CurrencySettings::GetCurrency("Woods"), 15);
}

TEST_F(CurrencySettingsTest, SumsStopAtTheEndsOfTheAmountsRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int start;
        int add;
        int spend;
        int expected;
    };
    // The sums must stop at the limits and not wrap. With a 32-bit int, 2147483646 + 5 stops at
    // 2147483647. Spending the lowest int takes away a negative number, so 10 - kMin also lands on
    // kMax; negating kMin as an int first would itself overflow.
    for (const Case& c : {Case{kMax - 1, 5, 0, kMax}, Case{kMin + 1, -5, 0, kMin}, Case{10, 0, kMin, kMax}}) {
        engine::Preferences::SetInt("Coins", c.start);
        // An add of 0 marks a row that tests spending.
        if (c.add != 0) {
            EXPECT_EQ(CurrencySettings::AddCurrency("Coins", c.add), c.expected) << c.start;
        } else {
            EXPECT_EQ(CurrencySettings::SpendCurrency("Coins", c.spend), c.expected) << c.start;
        }
    }
}

TEST_F(CurrencySettingsTest, CreatingListsEachNameOnceAndKeepsAmounts) {
    EXPECT_TRUE(CurrencySettings::GetListCurrency().empty());
    CurrencySettings::CreateInPlayerPrefs("Tracks");
    CurrencySettings::CreateInPlayerPrefs("Coins");
    ASSERT_EQ(CurrencySettings::AddCurrency("Coins", 12), 12);
    // Creating a name again neither lists it twice nor sets its 12 back to 0.
    CurrencySettings::CreateInPlayerPrefs("Coins");
    EXPECT_EQ(engine::Preferences::GetString("List_Currency"), "Tracks;Coins");
    EXPECT_EQ(CurrencySettings::GetCurrency("Coins"), 12);
    EXPECT_EQ(CurrencySettings::GetCurrency("Tracks"), 0);

    // A lost list restarts with the name alone, and the balance survives it.
    engine::Preferences::DeleteKey("List_Currency");
    CurrencySettings::CreateInPlayerPrefs("Coins");
    EXPECT_EQ(CurrencySettings::GetListCurrency(), std::vector<std::string>{"Coins"});
    EXPECT_EQ(CurrencySettings::GetCurrency("Coins"), 12);

    // Empty pieces at the start, in the middle and at the end of the list are skipped, not
    // returned as empty names.
    engine::Preferences::SetString("List_Currency", ";Coins;;Seeds;");
    EXPECT_EQ(CurrencySettings::GetListCurrency(), (std::vector<std::string>{"Coins", "Seeds"}));
}

TEST_F(CurrencySettingsTest, AListenerThatChangesTheAmountAgainReadsTheNewAmount) {
    engine::Preferences::SetInt("Coins", 10);
    std::vector<int> read;
    // The refund changes the store from inside its own spend event. It raises the add event, not
    // this one, so the listener runs once. The outer call still returns its own result of 0,
    // although the balance is 1 by then.
    auto refund = CurrencySettings::OnSpend().Subscribe([&read](const std::string& name, int amount) {
        read.push_back(CurrencySettings::GetCurrency(name));
        if (amount == 0) {
            CurrencySettings::AddCurrency(name, 1);
        }
    });
    EXPECT_EQ(CurrencySettings::SpendCurrency("Coins", 10), 0);
    EXPECT_EQ(read, std::vector<int>{0});
    EXPECT_EQ(CurrencySettings::GetCurrency("Coins"), 1);
}

class TestCurrencyTest : public engine::test::WorldTest {
  protected:
    // The currency and the label are assigned before Step, so the panel has both when its first
    // frame fills in the text.
    TestCurrency* NewPanel(std::string currency) {
        auto* object = engine::GameObject::Create("TestCurrency");
        label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
        auto* panel = object->AddComponent<TestCurrency>();
        panel->currency = std::move(currency);
        panel->txtCurrency = label;
        Step();
        return panel;
    }

    engine::Text* label = nullptr;
};

TEST_F(TestCurrencyTest, ShowsTheAmountAndWhatEachButtonReturns) {
    CurrencySettings::CreateInPlayerPrefs("Coins");
    CurrencySettings::CreateInPlayerPrefs("Seeds");
    ASSERT_EQ(CurrencySettings::AddCurrency("Coins", 7), 7);
    TestCurrency* panel = NewPanel("Coins");
    EXPECT_EQ(label->text(), "Currency(Coins): 7");
    EXPECT_TRUE(log().Contains("List of Currency: Coins"));
    EXPECT_TRUE(log().Contains("List of Currency: Seeds"));

    panel->AddСurrency("Coins");
    EXPECT_EQ(label->text(), "Currency(Coins): 17");
    panel->SpendСurrency("Seeds");  // refused, still labelled with the panel's currency
    EXPECT_EQ(label->text(), "Currency(Coins): -1");
    panel->AddСurrency();  // "Currency_1", which no code creates
    EXPECT_EQ(label->text(), "Currency(Coins): -1");
    EXPECT_TRUE(log().Contains("AddCurrency: Currency_1 10"));
    // The two refused presses left the coins at 17, so this one takes 5 and shows 12.
    panel->SpendСurrency("Coins");
    EXPECT_EQ(label->text(), "Currency(Coins): 12");
}

TEST_F(TestCurrencyTest, AMissingCurrencyShowsMinusOne) {
    NewPanel("Gems");
    EXPECT_EQ(label->text(), "Currency(Gems): -1");
}

}  // namespace
}  // namespace Prototype::CurrencySystem
