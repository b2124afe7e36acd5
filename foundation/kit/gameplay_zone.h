#pragma once

#include "engine/core/component.h"
#include "engine/core/per_world.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/render/camera.h"

namespace Zeth {

// Chooses the camera's orthographic size by the screen's aspect band when it wakes, before
// ordinary components:
//
//   aspect (width / height)   size
//   above 1.61                orthographicWideAdd + 4
//   above 1.59, up to 1.61    orthographicMiddleAdd + 4.16
//   up to 1.59                orthographicAdd + 5
class GameplayZone final : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -2;
    static constexpr float Orthographic = 5.0f;
    static constexpr float OrthographicWide = 4.0f;

    // After the size is set; the argument is the new orthographic size.
    [[nodiscard]] static engine::EventView<float> OrthographicSizeChanged() { return sizeChanged().View(); }

    void AutoArrangeCamera();

    // --- Scene data, set before it wakes
    void SetTargetCamera(engine::Camera* camera) { targetCamera_ = camera; }
    float aspectWidth = 21.0f;  // editor overlay of the aspect zones only
    float aspectHeight = 9.0f;
    float orthographicAdd = 0.0f;        // world units added to the narrow size
    float orthographicWideAdd = 0.0f;    // world units added to the wide size
    float orthographicMiddleAdd = 0.0f;  // world units added to the middle size

  private:
    static engine::Event<float>& sizeChanged() {
        static engine::PerWorld<engine::Event<float>> event("OrthographicSizeChanged");
        return *event;
    }
    // Takes the main camera when none is set; without any, logs "Camera not found!".
    void Awake() override;

    engine::Ref<engine::Camera> targetCamera_;
};

}  // namespace Zeth
