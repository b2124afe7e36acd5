/*
 * Draws a model as one sprite command stretched over its local bounds, placed by the same
 * PlaceQuad call that gives its world bounds.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/detail/quad.h"
#include "engine/render/draw_list.h"

namespace engine {

Rect MeshRenderer::BoundsFor(const Affine2D& toWorld) const {
    return detail::PlaceQuad(toWorld, localBounds_).bounds;
}

void MeshRenderer::AppendDraws(DrawList& list, const Affine2D& toWorld) const {
    // The screen pass has no camera to place the model with.
    if (mesh_.empty() || list.camera() == nullptr) {
        return;
    }
    DrawCommand command;
    command.kind = DrawKind::Sprite;
    command.name = mesh_;
    const float depth =
        detail::PlaceOnScreen(detail::PlaceQuad(toWorld, localBounds_), *list.camera(), command);
    list.Add(std::move(command), depth);
}

}  // namespace engine
