/*
 * Keeps a slider in step with one stored currency and the warehouse that caps it. Start runs Init,
 * which derives the warehouse from the currency and fills in the slider's maximum and value; after
 * that, currency and capacity events call the same two Change methods. Those treat an event only
 * as a signal: they filter by name, then read the current amount or capacity from its store and
 * ignore the number passed.
 */
#include "farm_map/currency/slider_controller.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "farm_map/currency/currency_settings.h"
#include "farm_map/currency/warehouses_database.h"
#include "foundation/kit/persistable_so.h"

namespace MetaWorld {

using Prototype::CurrencySystem::CurrencySettings;

void SliderController::Awake() {
    _slider = gameObject().GetComponent<engine::Slider>();
}

void SliderController::Start() {
    Init();
}

// The handlers capture this, so the subscriptions must not outlive the component; OnDisable resets
// all three.
void SliderController::OnEnable() {
    onAdd_ = CurrencySettings::OnAdd().Subscribe(
        [this](const std::string& name, int value) { ChangeValue(name, value); });
    onSpend_ = CurrencySettings::OnSpend().Subscribe(
        [this](const std::string& name, int value) { ChangeValue(name, value); });
    onChangedSize_ = Warehouses::WarehousesDatabase::OnChangedSize().Subscribe(
        [this](WarehouseNames name, int size) { ChangeMaxValue(name, size); });
}

void SliderController::OnDisable() {
    onAdd_.Reset();
    onSpend_.Reset();
    onChangedSize_.Reset();
}

void SliderController::Init() {
    if (currency == Currency::None) {
        return;
    }
    const std::optional<WarehouseNames> name = ParseWarehouseNames(ToString(currency) + "Warehouse");
    if (!name) {
        engine::Log::Error("The slider of " + ToString(currency) + " has no warehouse to fill");
        return;
    }
    warehouseName = *name;
    // The maximum goes first, so that a slider which limits its value to the maximum takes the
    // amount against the real capacity.
    ChangeMaxValue(warehouseName);
    ChangeValue(ToString(currency));
}

void SliderController::ChangeMaxValue(WarehouseNames name, int /*maxSize*/) {
    // While warehouseName is None, size events stop here and the slider keeps its maximum.
    if (name != warehouseName || warehouseName == WarehouseNames::None || !_slider) {
        return;
    }
    Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    Warehouses::Warehouse* warehouse = store != nullptr && store->warehousesDatabase != nullptr
                                           ? store->warehousesDatabase->GetWarehouse(name)
                                           : nullptr;
    if (warehouse == nullptr) {
        engine::Log::Warning("No warehouse record for the slider: " + ToString(name));
        return;
    }
    _slider->SetMaxValue(static_cast<float>(warehouse->maxSize));
}

void SliderController::ChangeValue(const std::string& name, int /*value*/) {
    if (currency == Currency::None || name != ToString(currency) || !_slider) {
        return;
    }
    _slider->SetValue(static_cast<float>(CurrencySettings::GetCurrency(name)));
}

}  // namespace MetaWorld
