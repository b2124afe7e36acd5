#include "foundation/kit/specific_area_square.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Zeth {
namespace {

constexpr float kNominalOrthographicSize = 5.0f;

}  // namespace

bool SpecificAreaSquare::IsPointIn(engine::Vector3 point) const {
    const engine::Vector3 c = transform().position();
    return c.x - areaSize_.x < point.x && point.x < c.x + areaSize_.x && c.y - areaSize_.y < point.y &&
           point.y < c.y + areaSize_.y;
}

void SpecificAreaSquare::Start() {
    const engine::Camera* camera = engine::Camera::main();
    if (!scaleOnStart_ || camera == nullptr || camera->orthographicSize() <= 0.0f) {
        return;
    }
    const float largest = std::max(areaSize_.x, areaSize_.y);
    float a = kNominalOrthographicSize / camera->orthographicSize() - 1.0f;
    if (a == 0.0f || largest <= 0.0f) {
        return;
    }
    a /= largest;
    // A wide area grows by the factor, any other shrinks by it (a zero area or camera size is left
    // alone above: the factor would be no number).
    if (areaSize_.x > areaSize_.y) {
        areaSize_ += areaSize_ * a;
    } else {
        areaSize_ -= areaSize_ * a;
    }
}

}  // namespace Zeth
