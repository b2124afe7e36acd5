#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/detail/ui_part.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

class RectTransform;

// The base of the interface's controls (button, toggle, slider, input field), fed by the event
// system at the input step. It can be made not interactable, by itself or by a canvas group above
// it; a press on it selects it in the event system and holds it pressed until the pointer lets go.
// A control that is not interactable takes no press and no click.
class Selectable : public Component,
                   public detail::UiPart,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
  public:
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled on an active object, and allowed by the canvas groups above it.
    [[nodiscard]] bool IsInteractable() const;
    // A pointer went down on it and has not let go (nor been taken over by a drag).
    [[nodiscard]] bool isPressed() const { return pressed_; }
    // It is the event system's selected object.
    [[nodiscard]] bool isSelected() const;
    // Makes it the event system's selected object.
    void Select();

    // The graphic that shows the control (the button's background, say); optional.
    [[nodiscard]] Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    [[nodiscard]] RectTransform& rectTransform() const;

  protected:
    Selectable() = default;
    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

  private:
    [[nodiscard]] Kind uiKind() const override { return Kind::Control; }

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
