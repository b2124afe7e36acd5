#pragma once

#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A control that is clicked: a pointer that goes down and up on it (without dragging something
// else) raises onClick while it is interactable. Clicks come at the event system's input step, on
// no clock, for as long as the component lives.
class Button final : public Selectable, public PointerClickHandler {
  public:
    // After a click, with no arguments.
    [[nodiscard]] EventView<> onClick() { return onClick_.View(); }

  private:
    void OnPointerClick(PointerEventData& data) override;

    Event<> onClick_{"onClick"};
};

}  // namespace engine
