#pragma once

#include "engine/math/color.h"
#include "engine/render/draw_command.h"

namespace engine {

struct FrameInfo {
    int width = 0;  // pixels
    int height = 0;
    Color clearColor = Color::black();  // the first camera's background
};

// Where a frame goes: the headless recorder, or a window. The render system calls BeginFrame, then
// Draw for every command in drawing order, then EndFrame, once per frame.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(const FrameInfo& frame) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace engine
