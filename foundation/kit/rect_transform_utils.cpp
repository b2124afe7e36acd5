#include "foundation/kit/rect_transform_utils.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Zeth {

void RectTransformUtils::CenterPivot(engine::RectTransform& rect) {
    const engine::Vector2 centre{0.5f, 0.5f};
    const engine::Vector2 shift = centre - rect.pivot();
    const engine::Rect size = rect.rect();
    const engine::Vector3 scale = rect.transform().localScale();
    const engine::Vector2 anchored = rect.anchoredPosition();
    rect.SetPivot(centre);
    // The pivot moves by its share of the size; the anchored position follows it so the corners stay.
    rect.SetAnchoredPosition(
        anchored + engine::Vector2{shift.x * size.width * scale.x, shift.y * size.height * scale.y});
}

}  // namespace Zeth
