#include "engine/backends/headless/headless_render_backend.h"

namespace engine {

void HeadlessRenderBackend::BeginFrame(const FrameInfo& frame) {
    used_ = 0;
    currentInfo_ = frame;
}

void HeadlessRenderBackend::Draw(const DrawCommand& command) {
    // Copied over an older frame's command: its name keeps its buffer, no allocation a draw.
    if (used_ < current_.size()) {
        current_[used_] = command;
    } else {
        current_.push_back(command);
    }
    ++used_;
}

void HeadlessRenderBackend::EndFrame() {
    current_.resize(used_);
    // Swapped, so both lists keep their commands from frame to frame.
    current_.swap(last_);
    lastInfo_ = currentInfo_;
    ++frames_;
}

std::vector<std::string> HeadlessRenderBackend::DrawnNames() const {
    std::vector<std::string> names;
    names.reserve(last_.size());
    for (const DrawCommand& command : last_) {
        names.push_back(command.name);
    }
    return names;
}

const DrawCommand* HeadlessRenderBackend::Find(std::string_view name) const {
    for (const DrawCommand& command : last_) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace engine
