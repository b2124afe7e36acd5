#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Zeth {

// The kit's static helpers: colour text, path lengths and the pointer-over-interface tests.
class YUtils {
  public:
    // "#RRGGBBAA", upper-case; channels rounded to 0..255.
    [[nodiscard]] static std::string ToHtmlStringRgba(engine::Color color);

    // Their world positions, in order.
    [[nodiscard]] static std::vector<engine::Vector3> TransformToVectorPath(
        std::span<const engine::Transform* const> transforms);
    // The path's planar length (x and y: from `start` to the first point, then point to point) times
    // `speed`, times `runSpeed` when running and `jumpSpeed` when jumping. An empty path takes 0.
    [[nodiscard]] static float CalculatePathDuration(std::span<const engine::Vector3> points,
                                                     engine::Vector3 start, float speed, bool run,
                                                     float runSpeed, bool jump, float jumpSpeed);
    [[nodiscard]] static float CalculatePathDuration(std::span<const engine::Transform* const> transforms,
                                                     engine::Vector3 start, float speed, bool run,
                                                     float runSpeed, bool jump, float jumpSpeed);

    // Some interface element that takes raycasts lies under the pointer; false without an event
    // system.
    [[nodiscard]] static bool IsPointerOverUIObject();
    // The event system reports the mouse over the interface, or else the first touch, in the frame
    // it began.
    [[nodiscard]] static bool IsPointerOverGameObject();

    // summ as a share of ofsumm (0.25 for a quarter, not 25); 0 when ofsumm is 0.
    [[nodiscard]] static float XIsPercentOf(float summ, float ofsumm) {
        return ofsumm == 0.0f ? 0.0f : summ / ofsumm;
    }
};

}  // namespace Zeth
