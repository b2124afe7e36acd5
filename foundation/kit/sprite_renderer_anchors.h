#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// Pins its object 2 world units left of the screen's left edge, through its camera, when it starts.
class SpriteRendererAnchors final : public engine::Component {
  public:
    void SetCamera(engine::Camera* camera) { camera_ = camera; }
    [[nodiscard]] float width() const { return width_; }

  private:
    void Start() override;

    engine::Ref<engine::Camera> camera_;  // scene data
    float width_ = 0.0f;                  // pixels; the screen width at start
};
