#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Prototype::CurrencySystem {

// A test panel: shows one currency's amount and changes amounts by hand from its buttons.
class TestCurrency final : public engine::Component {
  public:
    // --- Button bindings. The fourth letter of the add and spend names is the Cyrillic Es, as scene
    // data names them. Each shows the store's result (-1 after a refusal), labelled with `currency`.
    void AddСurrency();                         // 10 more "Currency_1"
    void AddСurrency(const std::string& name);  // 10 more of that currency
    void SpendСurrency();                       // 5 less "Currency_1"
    void SpendСurrency(const std::string& name);

    // Shows "Currency(<currency>): <value>".
    void ChangeText(int value);

    std::string currency;                   // scene data: the currency shown
    engine::Ref<engine::Text> txtCurrency;  // scene data: the label

  private:
    // Shows the amount of `currency` and logs the listed names.
    void Start() override;
};

}  // namespace Prototype::CurrencySystem
