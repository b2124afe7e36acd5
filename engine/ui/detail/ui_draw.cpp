/*
 * Turns a collected UiFrame into draw commands for one pass of a DrawList. AppendUiDraws takes the
 * elements in frame order, drops those whose unit InPass rejects, projects the graphic's rectangle
 * with ToScreen, and lets Place turn the corners into centre, size and rotation. The masks above
 * an element then narrow its clip through ClipDraw, and the graphic itself appends the finished
 * command. A null camera on the list stands for the screen pass throughout, where world corners
 * serve as pixels and depth stays 0.
 */
#include "engine/ui/detail/ui_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::detail {
namespace {

// The rectangle's corners on the screen (lower-left, upper-left, upper-right, lower-right) and its
// distance along the camera's view axis.
struct ScreenQuad {
    std::array<Vector2, 4> corners;
    float depth = 0.0f;
};

ScreenQuad ToScreen(const RectTransform& rect, const Camera* camera) {
    ScreenQuad quad;
    const auto world = rect.GetWorldCorners();
    for (size_t i = 0; i < world.size(); ++i) {
        if (camera == nullptr) {
            quad.corners[i] = Vector2(world[i]);
        } else {
            const Vector3 screen = camera->WorldToScreenPoint(world[i]);
            quad.corners[i] = Vector2(screen);
            quad.depth = screen.z;
        }
    }
    return quad;
}

Rect Bounds(const ScreenQuad& quad) {
    // Starting from a corner, not from zero, keeps the origin out of the bounds.
    Vector2 min = quad.corners[0];
    Vector2 max = quad.corners[0];
    for (const Vector2& c : quad.corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// The rectangle is rebuilt from its edges, so its turn is kept: corners (100,100), (50,100),
// (50,300), (100,300) give right (0,200) and up (-50,0), hence centre (75,200), size 200 by 50 and
// rotation 90 degrees.
void Place(DrawCommand& command, const ScreenQuad& quad) {
    const Vector2 right = quad.corners[3] - quad.corners[0];
    const Vector2 up = quad.corners[1] - quad.corners[0];
    command.center = (quad.corners[0] + quad.corners[2]) * 0.5f;
    command.size = {right.magnitude(), up.magnitude()};
    command.rotation = static_cast<float>(std::atan2(right.y, right.x) * 180.0 / std::numbers::pi);
}

bool InPass(const UiUnit& unit, const DrawList& list) {
    const Camera* camera = list.camera();
    if (unit.overlay) {
        return camera == nullptr;
    }
    if (camera == nullptr) {
        return false;
    }
    // The mode is read from the root canvas but the layer from the unit's own, which may be a
    // nested canvas.
    if (unit.canvas->rootCanvas().renderMode() == Canvas::RenderMode::WorldSpace) {
        return camera->DrawsLayer(unit.canvas->gameObject().layer());
    }
    return unit.camera == camera;
}

}  // namespace

void ClipDraw(DrawCommand& command, const Rect& clip) {
    if (!command.clipped) {
        command.clip = clip;
        command.clipped = true;
        return;
    }
    const Rect& old = command.clip;
    const float xMin = std::max(old.xMin(), clip.xMin());
    const float yMin = std::max(old.yMin(), clip.yMin());
    // Raising the far edge to the near one leaves clips that don't meet empty instead of inverted:
    // 0..100 with 150..200 gives 150..150.
    const float xMax = std::max(xMin, std::min(old.xMax(), clip.xMax()));
    const float yMax = std::max(yMin, std::min(old.yMax(), clip.yMax()));
    command.clip = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void AppendUiDraws(const UiFrame& frame, DrawList& list) {
    for (const UiElement& element : frame.elements) {
        const UiUnit& unit = frame.units[element.unit];
        if (!InPass(unit, list)) {
            continue;
        }
        const Graphic& graphic = *element.graphic;
        const Camera* camera = list.camera();
        const ScreenQuad quad = ToScreen(graphic.rectTransform(), camera);
        DrawCommand command;
        command.source = graphic.gameObject().objectId();
        command.sortingLayer = unit.layer;
        command.sortingOrder = unit.order;
        command.color = graphic.color();
        command.color.a *= element.alpha;
        Place(command, quad);
        if (element.maskChain >= 0) {
            for (const RectTransform* mask : frame.maskChains[static_cast<size_t>(element.maskChain)]) {
                ClipDraw(command, Bounds(ToScreen(*mask, camera)));
            }
        }
        graphic.AppendDraws(std::move(command), element.alpha, quad.depth, list);
    }
}

}  // namespace engine::detail
