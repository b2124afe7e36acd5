#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/toggle.h"

namespace Zeth::QualitySettings {

// A toggle that stands for one setting's value. While enabled it reports its value each time its
// toggle turns on; a toggle turning off reports nothing, so the value kept is always the chosen one.
class ToggleValue : public engine::Component {
  public:
    [[nodiscard]] int Value() const { return value_; }
    [[nodiscard]] engine::Toggle* ToggleOriginal() const { return toggle_.Get(); }
    // Sets the toggle (its listeners hear it).
    void MarkIsOn(bool v);

    // After the toggle turned on; the argument is this toggle's value.
    [[nodiscard]] engine::EventView<int> ToggleValueChanged() { return toggleValueChanged_.View(); }

    // Scene data, set before it wakes.
    void SetValue(int value) { value_ = value; }
    void SetToggle(engine::Toggle* toggle) { toggle_ = toggle; }

  protected:
    virtual void OnToggleValueChanged(bool isOn);

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { onToggle_.Reset(); }

    int value_ = -1;                      // the setting this toggle stands for; default -1
    engine::Ref<engine::Toggle> toggle_;  // default: the toggle on its object
    engine::Event<int> toggleValueChanged_{"ToggleValueChanged"};
    engine::Subscription onToggle_;
};

}  // namespace Zeth::QualitySettings
