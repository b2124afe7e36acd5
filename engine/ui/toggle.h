#pragma once

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine {

// A control that is on or off, fed by the event system at the input step: a click flips it and
// onValueChanged reports the new state. Its graphic (a checkmark) is shown while it is on. In a
// group, switching one on switches the others off first (each reporting off before this one reports
// on), and, unless the group allows it, the last one on cannot be switched off.
class Toggle final : public Selectable, public PointerClickHandler {
  public:
    [[nodiscard]] bool isOn() const { return isOn_; }
    // Reports the change through onValueChanged; setting the same value does nothing.
    void SetIsOn(bool value) { Set(value, true); }
    // The same without onValueChanged (the group still switches the others off, silently).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    [[nodiscard]] ToggleGroup* group() const { return group_.Get(); }
    // Leaves the old group and joins the new one (null for none).
    void SetGroup(ToggleGroup* group);

    [[nodiscard]] Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    // After a change; the argument is the new state.
    [[nodiscard]] EventView<bool> onValueChanged() { return onValueChanged_.View(); }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

    void Set(bool value, bool notify);
    void JoinGroup();
    void ShowGraphic();

    bool isOn_ = true;  // default on
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_{"onValueChanged"};
};

}  // namespace engine
