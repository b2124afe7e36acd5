#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/slider.h"
#include "farm_map/currency/warehouse_names.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// How full a warehouse is: the slider on the same object shows the currency's amount against its
// warehouse's capacity, and follows both while enabled.
class SliderController final : public engine::Component {
  public:
    // Finds the currency's warehouse ("Coins": CoinsWarehouse) and reads the capacity and the amount;
    // nothing for None.
    void Init();
    // When `name` is its warehouse: the maximum becomes that warehouse's capacity, read anew.
    void ChangeMaxValue(WarehouseNames name, int maxSize = -1);
    // When `name` is its currency's store name: the value becomes the amount, read anew.
    void ChangeValue(const std::string& name, int value = -1);

    Currency currency = Currency::None;  // scene data
    WarehouseNames warehouseName = WarehouseNames::None;

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Slider> _slider;
    engine::Subscription onAdd_;
    engine::Subscription onSpend_;
    engine::Subscription onChangedSize_;
};

}  // namespace MetaWorld
