#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

// What a virtual camera gives the real one.
struct LensSettings {
    float orthographicSize = 5.0f;  // world units, half the view's height
    float fieldOfView = 60.0f;      // degrees, vertical, for a perspective camera
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

// A camera placement that a CameraBrain applies to the real camera: it follows a target in x and y
// (keeping its own z) and carries a lens. Of the live virtual cameras the brain takes the one of
// highest priority, and among equals the one enabled last. A CameraConfiner on the same object keeps
// the resulting view inside a shape.
class VirtualCamera final : public Component {
  public:
    VirtualCamera();
    ~VirtualCamera() override;
    VirtualCamera(const VirtualCamera&) = delete;
    VirtualCamera& operator=(const VirtualCamera&) = delete;

    // Every virtual camera alive, in creation order. Valid until one is made or destroyed.
    [[nodiscard]] static const std::vector<VirtualCamera*>& all();

    [[nodiscard]] GameObject* follow() const { return follow_.Get(); }
    void SetFollow(GameObject* target) { follow_ = target; }
    // Added to the target's position in x and y.
    [[nodiscard]] Vector3 followOffset() const { return followOffset_; }
    void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }
    [[nodiscard]] LensSettings& lens() { return lens_; }
    [[nodiscard]] const LensSettings& lens() const { return lens_; }
    [[nodiscard]] int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    [[nodiscard]] std::uint64_t enabledSerial() const { return enabledSerial_; }

  private:
    void OnEnable() override;

    Ref<GameObject> follow_;
    Vector3 followOffset_;
    LensSettings lens_;
    int priority_ = 10;
    std::uint64_t enabledSerial_ = 0;
};

}  // namespace engine
