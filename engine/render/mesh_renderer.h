#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a named model (drawn as a shape by the backends) over its local bounds. Outlined models
// carry their parameters on their materials.
class MeshRenderer : public Renderer {
  public:
    [[nodiscard]] const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string name) { mesh_ = std::move(name); }
    // In its object's local units, around its origin by default.
    [[nodiscard]] Rect localBounds() const { return localBounds_; }
    void SetLocalBounds(Rect bounds) { localBounds_ = bounds; }

  private:
    [[nodiscard]] Rect BoundsFor(const Affine2D& toWorld) const override;
    void AppendDraws(DrawList& list, const Affine2D& toWorld) const override;

    std::string mesh_;
    Rect localBounds_{-0.5f, -0.5f, 1.0f, 1.0f};
};

// A model moved by a skeleton; drawn like any model.
class SkinnedMeshRenderer final : public MeshRenderer {};

}  // namespace engine
