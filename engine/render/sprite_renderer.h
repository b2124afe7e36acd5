/*
 * Holds what a single drawn sprite looks like and reports changes to it. The setters store the new
 * value and then call DrawsChanged(); the getters give no way to alter a field without that call.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its object's placement, tinted by its colour.
class SpriteRenderer final : public Renderer {
  public:
    [[nodiscard]] const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) {
        sprite_ = std::move(sprite);
        DrawsChanged();
    }
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        DrawsChanged();
    }
    [[nodiscard]] bool flipX() const { return flipX_; }
    void SetFlipX(bool value) {
        flipX_ = value;
        DrawsChanged();
    }
    [[nodiscard]] bool flipY() const { return flipY_; }
    void SetFlipY(bool value) {
        flipY_ = value;
        DrawsChanged();
    }

  private:
    [[nodiscard]] Rect BoundsFor(const Affine2D& toWorld) const override;
    void AppendDraws(DrawList& list, const Affine2D& toWorld) const override;
    // With this answer, a new field read by AppendDraws needs a setter that calls DrawsChanged(),
    // as the existing ones do.
    [[nodiscard]] bool KeepsDraws() const override { return true; }

    Sprite sprite_;  // none: nothing is drawn
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
