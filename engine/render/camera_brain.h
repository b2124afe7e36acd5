#pragma once

#include "engine/core/component.h"

namespace engine {

class Camera;
class VirtualCamera;

// On a camera's object: every frame at the rendering step (after LateUpdate, before drawing) it
// gives the camera the place, turn and lens of the live virtual camera, confined by that virtual
// camera's CameraConfiner when it has an enabled one. The virtual camera's own object follows its
// target; the confiner moves only the real camera.
class CameraBrain final : public Component {
  public:
    CameraBrain();
    ~CameraBrain() override;
    CameraBrain(const CameraBrain&) = delete;
    CameraBrain& operator=(const CameraBrain&) = delete;

    // The virtual camera it follows now, or null. Valid until the end of the current call.
    [[nodiscard]] VirtualCamera* activeVirtualCamera() const;
    // Applies the live virtual camera now (the render system does it every frame).
    void ManualUpdate();

    // Every enabled brain on an active object; run by the render system.
    static void UpdateAll();
};

}  // namespace engine
