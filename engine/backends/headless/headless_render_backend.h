#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

// Draws nothing and keeps the last whole frame's draw list, in drawing order, for tests and tools.
class HeadlessRenderBackend final : public RenderBackend {
  public:
    void BeginFrame(const FrameInfo& frame) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override;

    // The last frame that ended. Valid until the next frame ends.
    [[nodiscard]] const std::vector<DrawCommand>& lastFrame() const { return last_; }
    [[nodiscard]] const FrameInfo& lastFrameInfo() const { return lastInfo_; }
    [[nodiscard]] int framesDrawn() const { return frames_; }
    // The names drawn (sprites, models, texts) in drawing order.
    [[nodiscard]] std::vector<std::string> DrawnNames() const;
    // The first command of that name, or null. Valid until the next frame ends.
    [[nodiscard]] const DrawCommand* Find(std::string_view name) const;

  private:
    std::vector<DrawCommand> current_;
    std::vector<DrawCommand> last_;
    size_t used_ = 0;  // commands of current_ drawn this frame
    FrameInfo currentInfo_;
    FrameInfo lastInfo_;
    int frames_ = 0;
};

}  // namespace engine
