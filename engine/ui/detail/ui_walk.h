#pragma once

#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class RectTransform;
}  // namespace engine

namespace engine::detail {

// A canvas that draws apart: a root canvas, or a nested one overriding the sorting.
struct UiUnit {
    Canvas* canvas = nullptr;
    bool overlay = true;
    int layer = 0;  // place of its sorting layer in SortingLayers
    int order = 0;
    Camera* camera = nullptr;
};

// A graphic to draw, with what the canvases and groups above it make of it.
struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the nearest canvas, whose raycaster takes its hits
    size_t unit = 0;
    int depth = 0;       // drawing order within its unit
    float alpha = 1.0f;  // of the canvas groups above it
    bool blocksRaycasts = true;
    int maskChain = -1;  // index into UiFrame::maskChains; -1 when not clipped
};

// What the shown canvases draw, in drawing order: units by overlay last, then sorting layer, then
// order; each unit's elements in hierarchy order. Pointers are valid until the end of the call.
struct UiFrame {
    std::vector<UiUnit> units;
    std::vector<UiElement> elements;
    std::vector<std::vector<const RectTransform*>> maskChains;  // outermost first
};

[[nodiscard]] UiFrame CollectUi(std::span<Canvas* const> canvases);

// Every hit of the pointer, topmost first.
[[nodiscard]] std::vector<RaycastResult> RaycastUi(const UiFrame& frame, Vector2 screenPoint);

}  // namespace engine::detail
