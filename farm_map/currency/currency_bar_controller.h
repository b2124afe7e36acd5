#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// A currency amount in the farm's top bar: follows the currency store while enabled and, while the
// amount has reached its warehouse's capacity, announces it for the warehouse hint.
class CurrencyBarController : public engine::Component {
  public:
    // Raised at the end of the frame of every refresh that found the amount at or above the
    // warehouse's capacity (a currency without a warehouse has capacity 0).
    static engine::EventView<Currency> OnStartHint() { return onStartHint().View(); }

    // Refreshes when `name` is the store name of its currency; other names are ignored.
    void Check(const std::string& name, int value);
    // Reads the amount from the store, shows it and checks the hint.
    void Change();
    // The editor's settings check: the icon takes the currency's sprite.
    void OnValidate();

    // --- Scene data
    Currency currency = Currency::None;
    engine::Ref<engine::Text> counter;  // plain label
    engine::Ref<engine::Text> tmpText;  // rich-text label, shown in place of `counter` when set
    engine::Ref<engine::Image> icon;
    std::vector<std::string> icons;  // sprite names, by the currency's number - 1

    int counterValue = 0;  // the amount last read

  protected:
    virtual void CheckHint();
    static engine::Event<Currency>& onStartHint() {
        static engine::PerWorld<engine::Event<Currency>> event("OnStartHint");
        return *event;
    }

  private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine RaiseHintAtEndOfFrame();

    engine::Subscription onAdd_;
    engine::Subscription onSpend_;
};

}  // namespace MetaWorld
