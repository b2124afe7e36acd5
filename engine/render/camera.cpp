/*
 * Keeps a list of existing cameras and converts points between world, viewport and screen space.
 * World and viewport conversions turn about z and scale by the half extents of the view at a
 * distance; viewport and screen conversions need only the pixel rectangle, worked out from the
 * current screen size on each call. World to screen chains the two, and the way back undoes them
 * in reverse order. The z of a point carries its distance along the view axis, which a perspective
 * camera needs to return to the world.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Every camera alive, in creation order; they leave it when destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// A camera being destroyed stays in the registry until its destructor runs, so it is ruled out
// here.
bool Usable(const Camera& camera) {
    return camera.enabled() && camera.gameObject().activeInHierarchy() && !camera.IsDestroying();
}

struct Turn {
    float c;
    float s;
};

Turn TurnOf(float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

// x / y, or 0 when y is 0 (a camera of no size maps everything to its centre).
float SafeDivide(float x, float y) {
    return y != 0.0f ? x / y : 0.0f;
}

}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Camera* Camera::main() {
    for (Camera* camera : Registry()) {
        if (Usable(*camera) && camera->gameObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Registry()) {
        if (Usable(*camera)) {
            cameras.push_back(camera);
        }
    }
    // The registry is in creation order, and a stable sort keeps that order among cameras of equal
    // depth.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // An orthographic view has the same size at every distance.
    if (orthographic_) {
        return {orthographicSize_ * aspect(), orthographicSize_};
    }
    // Half the vertical angle, in radians. At 60 degrees and distance 10 the half height is 10 *
    // tan(30 degrees), about 5.77.
    const double halfAngle = static_cast<double>(fieldOfView_) * std::numbers::pi / 360.0;
    const float halfHeight = distance * static_cast<float>(std::tan(halfAngle));
    return {halfHeight * aspect(), halfHeight};
}

Vector2 Camera::HalfViewSize() const {
    // The plane z 0 is 10 units ahead of a camera at z -10, hence the minus sign.
    return HalfExtentsAt(-transform().position().z);
}

float Camera::PixelsPerUnit(float distance) const {
    const float halfHeight = HalfExtentsAt(distance).y;
    // A view 720 pixels high with a half height of 5 gives 720 / 10 = 72.
    return halfHeight != 0.0f ? pixelHeight() / (2.0f * halfHeight) : 0.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    // Turning the offset by the opposite of the camera's rotation expresses it in the camera's own
    // axes.
    const Turn turn = TurnOf(-transform().rotation());
    const Vector3 d = world - eye;
    const Vector3 view{d.x * turn.c - d.y * turn.s, d.x * turn.s + d.y * turn.c, d.z};
    const Vector2 half = HalfExtentsAt(view.z);
    // Maps -half..half to 0..1: with a half width of 5, a view x of 2.5 becomes 0.75.
    return {0.5f + 0.5f * SafeDivide(view.x, half.x), 0.5f + 0.5f * SafeDivide(view.y, half.y), view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtentsAt(viewport.z);
    // The inverse mapping: 0.75 becomes half of the half width, to the right of the centre.
    const Vector2 view{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y};
    const Turn turn = TurnOf(transform().rotation());
    const Vector3 eye = transform().position();
    return {eye.x + view.x * turn.c - view.y * turn.s, eye.y + view.x * turn.s + view.y * turn.c,
            eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {SafeDivide(screen.x - pixels.x, pixels.width), SafeDivide(screen.y - pixels.y, pixels.height),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    if (orthographic_) {
        return Ray(origin, {0.0f, 0.0f, 1.0f});
    }
    // Perspective rays spread out from the eye, so the direction depends on the point;
    // orthographic rays differ only in origin.
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Rect Camera::WorldViewBounds() const {
    float distance = -transform().position().z;
    // At or beyond the plane z 0 a perspective view's half extents would come out zero or
    // negative, so the far plane is measured instead.
    if (!orthographic_ && distance <= 0.0f) {
        distance = farClipPlane_;
    }
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    // Two corners would not do for a turned camera: a square view of half size 5 turned by 45
    // degrees reaches about 7.07 each way.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        const Vector3 p = ViewportToWorldPoint({corner.x, corner.y, distance});
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace engine
