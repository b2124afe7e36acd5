#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

// A view of the world that the render system draws each frame; a component, so it lives and moves
// with its object and has no clock of its own. It stands at its object's position, turned by its
// rotation about z, and looks along +z: a 2D scene sits at z 0 with the camera in front of it
// (z -10, say). Screen points are pixels, origin bottom-left, and their z is the distance from the
// camera along its view axis; viewport points run from 0 to 1 over the camera's part of the screen.
//
// Cameras are drawn in order of depth. The camera of the game's view is tagged "MainCamera".
class Camera final : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // --- Lookup. Pointers are valid until the end of the current call.
    // The first enabled camera on an active object tagged "MainCamera", or null.
    [[nodiscard]] static Camera* main();
    // Every enabled camera on an active object, by depth (then creation).
    [[nodiscard]] static std::vector<Camera*> allCameras();

    // --- Projection
    [[nodiscard]] bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    [[nodiscard]] float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    [[nodiscard]] float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    [[nodiscard]] float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // The part of the screen it draws on, from 0 to 1.
    [[nodiscard]] Rect rect() const { return rect_; }
    void SetRect(Rect viewport) { rect_ = viewport; }
    [[nodiscard]] float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    [[nodiscard]] Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Object layers it draws: bit n for layer n.
    [[nodiscard]] std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    // --- Its part of the screen, in pixels
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] float pixelWidth() const { return pixelRect().width; }
    [[nodiscard]] float pixelHeight() const { return pixelRect().height; }
    // Width over height of its part of the screen.
    [[nodiscard]] float aspect() const;

    // --- Conversions
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near clip plane through the screen point: along the view axis when orthographic.
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    // The world rectangle (in x and y) it sees on the plane z 0, or at its far plane when that
    // plane is behind it.
    [[nodiscard]] Rect WorldViewBounds() const;
    // Half the width and height of its view on the plane z 0, in world units.
    [[nodiscard]] Vector2 HalfViewSize() const;
    // Screen pixels per world unit at that distance along the view axis.
    [[nodiscard]] float PixelsPerUnit(float distance) const;

    // Whether it draws objects of that layer.
    [[nodiscard]] bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ & (std::uint32_t{1} << layer)) != 0;
    }

  private:
    // The half extents of the view at a distance along the view axis.
    [[nodiscard]] Vector2 HalfExtentsAt(float distance) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;  // world units, half the view's height; default 5
    float fieldOfView_ = 60.0f;      // degrees, vertical; default 60
    float nearClipPlane_ = 0.3f;     // world units; default 0.3
    float farClipPlane_ = 1000.0f;   // world units; default 1000
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;  // every layer
};

}  // namespace engine
