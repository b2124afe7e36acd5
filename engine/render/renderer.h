#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/math/affine2d.h"
#include "engine/math/rect.h"
#include "engine/render/draw_command.h"
#include "engine/render/material.h"

namespace engine {

class DrawList;
class RenderSystem;
namespace detail {
class RendererRegistry;
}

// Base of everything drawn in the world: sorting, materials and visibility.
//
// Drawing order: by sorting layer (SortingLayers), then order in layer, then the one farther from the
// camera first, then the one made first.
//
// Materials: sharedMaterials are the ones given to it, which other renderers may share; materials()
// gives its own copies, made from the shared ones the first time it is called, so that changing
// them touches this renderer only.
//
// Visibility: a renderer is visible while it is enabled on an active object and some camera's view
// meets its bounds; OnBecameVisible and OnBecameInvisible are raised at the rendering step of the
// frame in which that changes.
class Renderer : public Component {
  public:
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- Sorting
    [[nodiscard]] const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        DrawsChanged();
    }
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        DrawsChanged();
    }

    // --- Materials
    [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const {
        return sharedMaterials_;
    }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Its own copies (made at the first call; they then stand in its shared list too).
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();
    // The first of its own copies; null when it has no material.
    [[nodiscard]] Material* material();

    // --- Where it is
    // The world rectangle it covers now.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] bool isVisible() const { return visible_; }
    [[nodiscard]] EventView<> OnBecameVisible() { return becameVisible_.View(); }
    [[nodiscard]] EventView<> OnBecameInvisible() { return becameInvisible_.View(); }

  protected:
    Renderer();
    // Its world bounds for the placement; `toWorld` is its object's world matrix.
    [[nodiscard]] virtual Rect BoundsFor(const Affine2D& toWorld) const = 0;
    // Adds its draws for the camera of the list; the placement is this frame's.
    virtual void AppendDraws(DrawList& list, const Affine2D& toWorld) const = 0;
    // True when its bounds and draws follow only from its placement, the camera and what it tells
    // through DrawsChanged(): the render system then reuses them while none of those changes, so
    // that a farm at rest costs little to draw.
    [[nodiscard]] virtual bool KeepsDraws() const { return false; }
    void DrawsChanged();

  private:
    friend class RenderSystem;
    friend class detail::RendererRegistry;

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;  // within its layer; higher draws later
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    bool ownMaterials_ = false;

    // Kept by the render system from frame to frame.
    bool visible_ = false;
    size_t registryIndex_ = 0;  // place in detail::RendererRegistry
    Affine2D frameMatrix_;
    Rect frameBounds_;
    std::uint32_t drawVersion_ = 0;  // grows with DrawsChanged()
    // What frameBounds_ and kept_ were made for (KeepsDraws() only).
    bool boundsKept_ = false;
    std::uint32_t boundsPlacement_ = 0;
    std::uint32_t boundsVersion_ = 0;
    bool drawsKept_ = false;
    std::uint32_t drawsPlacement_ = 0;
    std::uint32_t drawsVersion_ = 0;
    std::uint64_t drawsView_ = 0;                      // the camera's view, as the render system numbers them
    std::vector<std::pair<DrawCommand, float>> kept_;  // with their depths
    std::uint64_t keptSerial_ = 0;                     // grows whenever kept_ is made anew
    Event<> becameVisible_{"OnBecameVisible"};
    Event<> becameInvisible_{"OnBecameInvisible"};
};

}  // namespace engine
