/*
 * On waking, wires the button on the same object to the virtual OnButtonClick; a derived class
 * that overrides Awake must call this one too, or its clicks go unheard. A missing button or
 * animator merely skips its step.
 */
#include "foundation/kit/button_click_handler.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/rect_transform_utils.h"

namespace Prototype {

void ButtonClickHandler::Awake() {
    _rectTransform = &engine::RectTransform::Require(gameObject());
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        click_ = button->onClick().Subscribe([this] { OnButtonClick(); });
    }
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
    if (centerPivot) {
        Zeth::RectTransformUtils::CenterPivot(*_rectTransform);
    }
}

}  // namespace Prototype
