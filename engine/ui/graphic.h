#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/draw_command.h"
#include "engine/ui/detail/ui_part.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class DrawList;
namespace detail {
struct UiFrame;
void AppendUiDraws(const UiFrame& frame, DrawList& list);
}  // namespace detail

// Something an interface element draws in its rectangle: the base of Image and Text. It draws
// while it is enabled on an active object under a shown canvas, in hierarchy order (later siblings
// on top), tinted by its colour and the alpha of the canvas groups above it. The pointer hits it
// where it is a raycast target, unless a canvas group above it lets raycasts through.
class Graphic : public Component, public detail::UiPart {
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
    [[nodiscard]] Kind uiKind() const override { return Kind::Graphic; }
    friend void detail::AppendUiDraws(const detail::UiFrame& frame, DrawList& list);

    // Adds what it draws. `command` is placed over its rectangle on the screen, with its colour
    // (times the groups' alpha), clip, sorting and source; `groupAlpha` is the groups' alpha alone.
    virtual void AppendDraws(DrawCommand command, float groupAlpha, float depth, DrawList& list) const = 0;

    mutable Ref<RectTransform> rect_;  // found once
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
