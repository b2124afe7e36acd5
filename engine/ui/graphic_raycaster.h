#pragma once

#include "engine/core/component.h"

namespace engine {

// Lets the pointer reach the graphics of the canvas on its object, while it is enabled. A canvas
// without one (or with it disabled) takes no pointer input: touches pass through it to what lies
// behind. Nested canvases need their own.
class GraphicRaycaster final : public Component {};

}  // namespace engine
