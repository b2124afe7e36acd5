#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Prototype {

// Base of the buttons that handle their own click: derive and put the reaction in OnButtonClick.
// The button's animator runs on unscaled time so that it plays while game time stands still.
class ButtonClickHandler : public engine::Component {
  public:
    // Called at every click of the button on the same object.
    virtual void OnButtonClick() {}

    bool centerPivot = true;  // scene data: move the pivot to the centre when created; default true

  protected:
    // Takes the button and rectangle of its object and listens to the button.
    void Awake() override;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _rectTransform;

  private:
    engine::Subscription click_;
};

}  // namespace Prototype
