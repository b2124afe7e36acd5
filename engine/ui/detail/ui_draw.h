#pragma once

#include "engine/ui/detail/ui_walk.h"

namespace engine {
class DrawList;
struct DrawCommand;
struct Rect;
}  // namespace engine

namespace engine::detail {

// Adds the draws of the frame's canvases that belong to the list's pass: overlays in the screen
// pass, camera canvases in their camera's pass, world-space canvases in every camera's pass that
// draws their layer. A label draws one text per styled run, in order, each over the label's
// rectangle; a horizontally or vertically filled image is clipped to its filled part.
void AppendUiDraws(const UiFrame& frame, DrawList& list);

// Keeps the command inside `clip` (screen pixels) as well as inside any clip it had.
void ClipDraw(DrawCommand& command, const Rect& clip);

}  // namespace engine::detail
