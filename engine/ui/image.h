#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A sprite stretched over the element's rectangle, drawn with its canvas every frame while enabled;
// no clock of its own (a tween moves its fill or colour). A filled image shows only part of its
// sprite: fillAmount of it, cut horizontally, vertically or radially from its fill origin.
class Image final : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Sprite names, as data/sprites.json gives them; empty for a plain rectangle of the colour.
    [[nodiscard]] const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    // Shown instead of the sprite while it is not empty.
    [[nodiscard]] const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    [[nodiscard]] const std::string& activeSprite() const {
        return overrideSprite_.empty() ? sprite_ : overrideSprite_;
    }

    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Which edge or corner the fill grows from: 0 left or bottom (or the first corner), upwards.
    [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  private:
    void AppendDraws(DrawCommand command, float groupAlpha, float depth, DrawList& list) const override;

    std::string sprite_;
    std::string overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;  // default 1: all of it
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
