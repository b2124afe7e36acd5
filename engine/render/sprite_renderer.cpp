/*
 * Turns a sprite, its tint and its flips into a single draw command, using the same local
 * rectangle for the bounds and for the drawing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/detail/quad.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Shifts the rectangle so that the pivot lies at the local origin: size (2, 1) with pivot (0.5,
// 0.5) starts at (-1, -0.5).
Rect LocalRect(const Sprite& sprite) {
    return {-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x, sprite.size.y};
}

}  // namespace

Rect SpriteRenderer::BoundsFor(const Affine2D& toWorld) const {
    return detail::PlaceQuad(toWorld, sprite_ ? LocalRect(sprite_) : Rect()).bounds;
}

void SpriteRenderer::AppendDraws(DrawList& list, const Affine2D& toWorld) const {
    if (!sprite_ || list.camera() == nullptr) {
        return;
    }
    DrawCommand command;
    command.kind = DrawKind::Sprite;
    command.name = sprite_.name;
    command.color = color_;
    command.flipX = flipX_;
    command.flipY = flipY_;
    const float depth =
        detail::PlaceOnScreen(detail::PlaceQuad(toWorld, LocalRect(sprite_)), *list.camera(), command);
    list.Add(std::move(command), depth);
}

}  // namespace engine
