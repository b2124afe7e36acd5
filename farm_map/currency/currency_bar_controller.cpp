/*
 * Keeps one label in step with one stored amount. Enabling subscribes to the store's add and spend
 * events and reads the amount at once; a matching event later runs the same refresh, which asks
 * the store again instead of using the amount the event carries. Each refresh ends with the
 * capacity check, which may start a routine that raises the hint at the end of the frame.
 */
#include "farm_map/currency/currency_bar_controller.h"

#include <cstddef>

#include "engine/routines/awaits.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/warehouses_database.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {

using Prototype::CurrencySystem::CurrencySettings;

void CurrencyBarController::OnEnable() {
    onAdd_ = CurrencySettings::OnAdd().Subscribe(
        [this](const std::string& name, int value) { Check(name, value); });
    onSpend_ = CurrencySettings::OnSpend().Subscribe(
        [this](const std::string& name, int value) { Check(name, value); });
    Change();
}

void CurrencyBarController::OnDisable() {
    onAdd_.Reset();
    onSpend_.Reset();
}

void CurrencyBarController::Check(const std::string& name, int /*value*/) {
    if (name == ToString(currency)) {
        Change();
    }
}

void CurrencyBarController::Change() {
    counterValue = CurrencySettings::GetCurrency(ToString(currency));
    engine::Ref<engine::Text> label = tmpText ? tmpText : counter;
    if (label) {
        label->SetText(std::to_string(counterValue));
    }
    CheckHint();
}

void CurrencyBarController::CheckHint() {
    Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    if (store == nullptr) {
        return;
    }
    const int cap = store->warehousesDatabase != nullptr
                        ? store->warehousesDatabase->WarehouseMaxValue(ToString(currency))
                        : 0;
    if (counterValue >= cap) {
        (void)StartRoutine(RaiseHintAtEndOfFrame());
    }
}

engine::Routine CurrencyBarController::RaiseHintAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    onStartHint().Raise(currency);
}

void CurrencyBarController::OnValidate() {
    // The subtraction is unsigned, so a currency numbered 0 wraps to a huge index, which the size
    // test below rejects as well.
    const auto index = static_cast<std::size_t>(currency) - 1;
    if (icon && currency != Currency::None && index < icons.size()) {
        icon->SetSprite(icons[index]);
    }
}

}  // namespace MetaWorld
