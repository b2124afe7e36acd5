/*
 * Registers the canvas with the interface system, answers where it stands among nested canvases,
 * and fits a root screen-space canvas to the screen or its camera's view. Hierarchy questions go
 * through parentCanvas(), which caches its answer, and the root's render mode decides the event
 * camera and overlay drawing for the whole tree. Awake, enabling and the placement setters all end
 * in FitToScreen(), which leaves nested and world-space canvases alone.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::Awake() {
    // FitToScreen() gives up without a RectTransform, so this comes first.
    RectTransform::Require(gameObject());
    UiSystem::Current().Register(*this);
    FitToScreen();
}

Canvas::~Canvas() {
    if (uiSystem_ != nullptr) {
        uiSystem_->Unregister(*this);
    }
}

void Canvas::OnEnable() {
    if (uiSystem_ != nullptr) {
        uiSystem_->Show(*this);
    }
    FitToScreen();
}

void Canvas::OnDisable() {
    if (uiSystem_ != nullptr) {
        uiSystem_->Hide(*this);
    }
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    detail::UiChanges::Note();
    FitToScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    detail::UiChanges::Note();
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    // NaN or infinity falls back to 100; zero and negative distances pass through.
    planeDistance_ = std::isfinite(distance) ? distance : 100.0f;
    FitToScreen();
}

Canvas* Canvas::parentCanvas() const {
    // Asked for every canvas several times a frame: walked again only once the hierarchy changed.
    const World* world = World::CurrentOrNull();
    // Version 0 stands for no world and is never trusted, so the walk is then repeated on every
    // call; it is also the initial parentVersion_.
    const std::uint64_t version = world != nullptr ? world->hierarchyVersion() : 0;
    if (version == 0 || version != parentVersion_) {
        // The search starts above this object so the canvas cannot find itself.
        const Transform* parent = transform().parent();
        parentCanvas_ = parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
        parentVersion_ = version;
    }
    return parentCanvas_;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->parentCanvas()) {
        canvas = parent;
    }
    return *canvas;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->parentCanvas()) {
        canvas = parent;
    }
    return *canvas;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* canvas = this;
    // The nearest override wins: with C inside B inside A and only B overriding, C sorts with B
    // and B with itself.
    while (!canvas->overrideSorting_) {
        const Canvas* parent = canvas->parentCanvas();
        if (parent == nullptr) {
            break;
        }
        canvas = parent;
    }
    return *canvas;
}

bool Canvas::IsShown() const {
    for (const Canvas* canvas = this; canvas != nullptr; canvas = canvas->parentCanvas()) {
        if (!canvas->isActiveAndEnabled() || canvas->IsDestroying()) {
            return false;
        }
    }
    return true;
}

Camera* Canvas::eventCamera() const {
    // A nested canvas's own renderMode_ and worldCamera_ are ignored here.
    const Canvas& root = rootCanvas();
    switch (root.renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera_.Get();
        case RenderMode::WorldSpace:
            // Only world space falls back to the main camera; a camera canvas without one returns
            // null, in line with isOverlay().
            return root.worldCamera_ ? root.worldCamera_.Get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::isOverlay() const {
    const Canvas& root = rootCanvas();
    return root.renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode_ == RenderMode::ScreenSpaceCamera && !root.worldCamera_);
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) {
        return 1.0f;
    }
    const auto* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr) {
        return 1.0f;
    }
    const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    const Vector2 screen = camera != nullptr ? camera->pixelRect().size()
                                             : Vector2(static_cast<float>(Screen::width()),
                                                       static_cast<float>(Screen::height()));
    const float factor = scaler->ComputeScaleFactor(screen);
    // A screen with no width or height can give a factor of 0 or NaN; FitToScreen() divides by
    // this result, so 1 replaces it.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::FitToScreen() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) {
        return;
    }
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    const float scale = scaleFactor();
    const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vector3 position{size.x * 0.5f, size.y * 0.5f, 0.0f};
    float rotation = 0.0f;
    float worldPerPixel = 1.0f;
    if (camera != nullptr) {
        // In front of the camera and turned with it, over its part of the screen.
        const Rect pixels = camera->pixelRect();
        // Both points lie at planeDistance_, so with a perspective camera the canvas grows with
        // distance and still fills the view.
        const Vector3 bottom = camera->ViewportToWorldPoint({0.5f, 0.0f, planeDistance_});
        const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, planeDistance_});
        size = pixels.size();
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance_});
        rotation = camera->transform().rotation();
        // World height of the view per pixel: 10 units over 1000 pixels gives 0.01. A camera rect
        // without height gives 1 instead of dividing by zero.
        worldPerPixel = pixels.height > 0.0f ? Vector3::Distance(bottom, top) / pixels.height : 1.0f;
    }
    // Only what changed is set: a new size moves every element below.
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) {
        rt->SetAnchors(Vector2::zero(), Vector2::zero());
    }
    if (rt->pivot() != Vector2(0.5f, 0.5f)) {
        rt->SetPivot({0.5f, 0.5f});
    }
    // At 1920 x 1080 with scale 2 the rect is 960 x 540 units, and the local scale below brings it
    // back to full size.
    if (rt->sizeDelta() != size / scale) {
        rt->SetSizeDelta(size / scale);
    }
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    transform().SetLocalScale({scale * worldPerPixel, scale * worldPerPixel, 1.0f});
}

}  // namespace engine
