/*
 * Takes the element's canvas on waking when the scene gave none, then reads and writes visibility
 * through the same switch: the canvas's enabled flag, or the object's active flag while there is
 * no canvas.
 */
#include "foundation/ui/group_element.h"

#include "engine/core/game_object.h"

namespace Zeth {

void GroupElement::Awake() {
    if (!_elementCanvas) {
        _elementCanvas = GetComponent<engine::Canvas>();
    }
}

bool GroupElement::IsVisible() const {
    if (const engine::Canvas* canvas = _elementCanvas.Get()) {
        return canvas->enabled();
    }
    return gameObject().activeSelf();
}

void GroupElement::SetIsVisible(bool value) {
    if (engine::Canvas* canvas = _elementCanvas.Get()) {
        canvas->SetEnabled(value);
        return;
    }
    gameObject().SetActive(value);
}

engine::RectTransform* GroupElement::GetRectTransform() {
    return GetComponent<engine::RectTransform>();
}

}  // namespace Zeth
