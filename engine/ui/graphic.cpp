#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

}  // namespace engine
