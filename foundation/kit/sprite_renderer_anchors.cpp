/*
 * Moves its object sideways once, at start, to a spot measured from the left screen edge, keeping
 * y and z; without a camera only the width is recorded.
 */
#include "foundation/kit/sprite_renderer_anchors.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/render/screen.h"

namespace {

constexpr float kOutside = 2.0f;  // world units beyond the edge

}  // namespace

void SpriteRendererAnchors::Start() {
    width_ = static_cast<float>(engine::Screen::width());
    const engine::Camera* camera = camera_.Get();
    if (camera == nullptr) {
        return;
    }
    // Pixel x 0 is the left edge: if it lies at world x -5, the object goes to -7.
    const float x = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x - kOutside;
    engine::Log::Info(std::to_string(x));
    const engine::Vector3 position = transform().position();
    transform().SetPosition({x, position.y, position.z});
}
