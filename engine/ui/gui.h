#pragma once

#include "engine/math/color.h"

namespace engine {

// The tint of immediate-mode drawing: what editor-style tools (inspectors drawn by code) colour their
// next controls with. It belongs to the current world's interface and starts white.
class GUI {
  public:
    [[nodiscard]] static Color color();
    static void SetColor(Color color);
};

}  // namespace engine
