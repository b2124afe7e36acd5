/*
 * Tracks whether a control is held down and whether it may be used, leaving selection to the event
 * system. OnPointerDown asks IsInteractable first, then selects the control and sets pressed_;
 * OnPointerUp, disabling the component and switching interactable_ off each clear it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Require(gameObject());
    // A graphic assigned before Awake is kept.
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
}

RectTransform& Selectable::rectTransform() const {
    return RectTransform::Require(gameObject());
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        pressed_ = false;
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::isSelected() const {
    const EventSystem* eventSystem = EventSystem::current();
    return eventSystem != nullptr && eventSystem->currentSelectedGameObject() == &gameObject();
}

void Selectable::Select() {
    if (EventSystem* eventSystem = EventSystem::current()) {
        eventSystem->SetSelectedGameObject(&gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    Select();
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Not gated by IsInteractable, so a press ends even if a canvas group blocked the control
    // meanwhile.
    pressed_ = false;
}

}  // namespace engine
