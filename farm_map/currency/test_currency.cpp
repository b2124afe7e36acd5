/*
 * Passes button presses to the currency store and prints the number that comes back. The overloads
 * without a name use a fixed currency, not the panel's own field, and the step per press comes
 * from the constants below. Start reads the first amount straight from the preferences.
 */
#include "farm_map/currency/test_currency.h"

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_settings.h"

namespace Prototype::CurrencySystem {
namespace {

constexpr const char* kDefaultCurrency = "Currency_1";
constexpr int kAddStep = 10;
constexpr int kSpendStep = 5;

}  // namespace

void TestCurrency::Start() {
    // The -1 stands for a currency with no stored key, which keeps it apart from a stored 0.
    ChangeText(engine::Preferences::HasKey(currency) ? engine::Preferences::GetInt(currency, -1) : -1);
    for (const std::string& name : CurrencySettings::GetListCurrency()) {
        engine::Log::Info("List of Currency: " + name);
    }
}

void TestCurrency::ChangeText(int value) {
    if (engine::Text* label = txtCurrency.Get()) {
        label->SetText("Currency(" + currency + "): " + std::to_string(value));
    }
}

void TestCurrency::AddСurrency() {
    AddСurrency(kDefaultCurrency);
}

void TestCurrency::AddСurrency(const std::string& name) {
    ChangeText(CurrencySettings::AddCurrency(name, kAddStep));
}

void TestCurrency::SpendСurrency() {
    SpendСurrency(kDefaultCurrency);
}

void TestCurrency::SpendСurrency(const std::string& name) {
    ChangeText(CurrencySettings::SpendCurrency(name, kSpendStep));
}

}  // namespace Prototype::CurrencySystem
