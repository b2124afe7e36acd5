/*
 * Turns an image into at most one sorted draw command, narrowing it first for straight fills and
 * then choosing sprite or plain rectangle by the active name.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/detail/ui_draw.h"

namespace engine {
namespace {

// The filled part of a horizontal or vertical fill within its bounds on the screen.
Rect FillClip(const Image& image, const Rect& bounds) {
    const float amount = image.fillAmount();
    if (image.fillMethod() == Image::FillMethod::Horizontal) {
        const float width = bounds.width * amount;
        // Origin 1 keeps the far edge: bounds from x 100, 200 wide, at amount 0.25 give x 250 and
        // width 50; other origins start at x 100.
        const float x = image.fillOrigin() == 1 ? bounds.xMax() - width : bounds.xMin();
        return {x, bounds.y, width, bounds.height};
    }
    const float height = bounds.height * amount;
    const float y = image.fillOrigin() == 1 ? bounds.yMax() - height : bounds.yMin();
    return {bounds.x, y, bounds.width, height};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // NaN would pass through the clamp, so every non-finite amount becomes 0, positive infinity
    // included.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::AppendDraws(DrawCommand command, float /*groupAlpha*/, float depth, DrawList& list) const {
    if (command.color.a <= 0.0f) {
        return;
    }
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.0f) {
            return;
        }
        // A radial fill shows whole: the backends draw no pie shapes.
        if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
            // The command is placed by its centre, so half its size is taken off to find the
            // lower-left corner.
            detail::ClipDraw(command,
                             FillClip(*this, Rect(command.center - command.size * 0.5f, command.size)));
        }
    }
    command.kind = activeSprite().empty() ? DrawKind::RectFill : DrawKind::Sprite;
    command.name = activeSprite();
    list.AddSorted(std::move(command), depth);
}

}  // namespace engine
