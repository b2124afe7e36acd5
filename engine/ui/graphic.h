#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/detail/requires_rect.h"

namespace engine {

class Canvas;
class RectTransform;

// Something an interface element draws in its rectangle: the base of Image and Text. It draws
// while it is enabled on an active object under a shown canvas, in hierarchy order (later siblings
// on top), tinted by its colour and the alpha of the canvas groups above it. The pointer hits it
// where it is a raycast target, unless a canvas group above it lets raycasts through.
class Graphic : public Component, public detail::RequiresRect {
  public:
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Its object's rectangle, added when missing.
    [[nodiscard]] RectTransform& rectTransform() const;
    // The nearest canvas at or above its object, or null.
    [[nodiscard]] Canvas* canvas() const;

  protected:
    Graphic() = default;
    void Awake() override;

  private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
