/*
 * Ties a graphic to its object's rectangle, which is made sure of on waking and remembered after
 * the first request, while the canvas is searched for afresh on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* rt = rect_.Get()) {
        return *rt;
    }
    RectTransform& rt = RectTransform::Require(gameObject());
    rect_ = &rt;
    return rt;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

}  // namespace engine
