#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/ui/detail/ui_changes.h"
#include "engine/ui/detail/ui_part.h"

namespace engine {

class RectTransform;
class UiSystem;

// The root of a tree of interface elements: the elements on its object and below draw and take
// pointer input as its parts, while it is enabled. It lives with its object, has no clock, and is
// drawn every frame by the render system.
//
// A root canvas in screen space covers the screen (or its camera's part of it) and is sized in
// canvas units: pixels divided by the scale factor of a CanvasScaler on its object. An overlay
// canvas draws after the world, in screen pixels; a camera canvas stands planeDistance in front of
// its camera and draws with the world's sprites (without a camera it acts as an overlay); a
// world-space canvas is placed like any object. Canvases draw in order of sorting layer, then
// order; a nested canvas takes its parent's place unless it overrides the sorting.
class Canvas final : public Component, public detail::UiPart {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // --- Placement
    [[nodiscard]] RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    [[nodiscard]] Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    [[nodiscard]] float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // Pixels per canvas unit: the CanvasScaler's for a root screen-space canvas, else 1.
    [[nodiscard]] float scaleFactor() const;

    // Snap drawn elements to whole pixels. Kept for the game to set and read; the backends draw the
    // same either way.
    [[nodiscard]] bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

    // --- Sorting
    [[nodiscard]] const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        detail::UiChanges::Note();
    }
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        detail::UiChanges::Note();
    }
    // A nested canvas that overrides draws by its own layer and order, apart from its parent.
    [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) {
        overrideSorting_ = value;
        detail::UiChanges::Note();
    }

    // --- Hierarchy
    [[nodiscard]] bool isRootCanvas() const;
    // The canvas at the top of its tree (itself when it is the root).
    [[nodiscard]] Canvas& rootCanvas();
    [[nodiscard]] const Canvas& rootCanvas() const;
    // The canvas whose layer and order it draws with: itself when it is a root or overrides,
    // else its parent canvas's.
    [[nodiscard]] const Canvas& sortingCanvas() const;
    // The canvas above it, or null.
    [[nodiscard]] Canvas* parentCanvas() const;
    // Enabled, on an active object, and so are the canvases above it.
    [[nodiscard]] bool IsShown() const;
    // The camera that maps screen points to it: null for an overlay (or a camera canvas without one).
    [[nodiscard]] Camera* eventCamera() const;
    // Draws after the world, in screen pixels.
    [[nodiscard]] bool isOverlay() const;

    // A root screen-space canvas follows the screen and its camera; the interface system calls
    // this every frame, and the canvas does when it is set up or changed.
    void FitToScreen();

    ~Canvas() override;

  private:
    friend class UiSystem;
    [[nodiscard]] Kind uiKind() const override { return Kind::Canvas; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;  // world units in front of the camera; default 100
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    // The parent canvas as found for World::hierarchyVersion(); 0: not looked up yet.
    mutable Canvas* parentCanvas_ = nullptr;
    mutable std::uint64_t parentVersion_ = 0;
    // The interface system that lists it (it outlives the world's objects), and its place there.
    UiSystem* uiSystem_ = nullptr;
    size_t uiIndex_ = 0;
    std::uint64_t uiSerial_ = 0;  // registration order, which the shown canvases keep
    bool uiShown_ = false;        // in the interface system's shown list
};

}  // namespace engine
