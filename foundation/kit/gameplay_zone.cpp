/*
 * On waking, settles on a camera, derives its orthographic size from the aspect and announces it.
 * AutoArrangeCamera can run again later, and raises the event each time even when the size is
 * unchanged.
 */
#include "foundation/kit/gameplay_zone.h"

#include "engine/platform/log.h"

namespace Zeth {
namespace {

constexpr float kWideAspect = 1.61f;
constexpr float kMiddleAspect = 1.59f;
constexpr float kMiddleExtra = 0.16f;

}  // namespace

void GameplayZone::Awake() {
    if (!targetCamera_) {
        targetCamera_ = engine::Camera::main();
    }
    if (!targetCamera_) {
        engine::Log::Error("Camera not found!");
        return;
    }
    AutoArrangeCamera();
}

void GameplayZone::AutoArrangeCamera() {
    engine::Camera* camera = targetCamera_.Get();
    if (camera == nullptr) {
        return;
    }
    const float a = camera->aspect();
    float size = 0.0f;
    // Tested from the widest band down, so the order matters: 16:9 (1.78) gives 4, 16:10 (1.60)
    // gives 4.16 and 4:3 (1.33) gives 5, before the scene's additions.
    if (a > kWideAspect) {
        size = orthographicWideAdd + OrthographicWide;
    } else if (a > kMiddleAspect) {
        // 1.61 itself belongs here, so that the size changes with the aspect in steps only.
        size = orthographicMiddleAdd + OrthographicWide + kMiddleExtra;
    } else {
        size = orthographicAdd + Orthographic;
    }
    camera->SetOrthographicSize(size);
    sizeChanged().Raise(size);
}

}  // namespace Zeth
