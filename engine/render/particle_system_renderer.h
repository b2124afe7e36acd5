#pragma once

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws the live particles of the ParticleSystem on its object, each as its sprite (a square of the
// system's start size), tinted by the start colour and fading out over its life. Directions spread
// evenly by birth number, around the origin or within the system's arc, so an effect looks the same
// every time it plays.
class ParticleSystemRenderer final : public Renderer {
  public:
    [[nodiscard]] const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

  private:
    void Awake() override;
    [[nodiscard]] ParticleSystem* System() const;
    [[nodiscard]] Rect BoundsFor(const Affine2D& toWorld) const override;
    void AppendDraws(DrawList& list, const Affine2D& toWorld) const override;

    Sprite sprite_;  // none: nothing is drawn
    mutable Ref<ParticleSystem> system_;
};

}  // namespace engine
