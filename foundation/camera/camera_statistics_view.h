#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace Zeth {

// A debug label showing the camera's zoom: "Camera:\n scale 1.30". Without a label or a camera it
// switches its object off.
class CameraStatisticsView final : public engine::Component {
  public:
    engine::Ref<engine::Text> view;            // its own label or one below it when unset
    engine::Ref<engine::Camera> targetCamera;  // the main camera when unset
    bool update = false;                       // both were found

  private:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Zeth
