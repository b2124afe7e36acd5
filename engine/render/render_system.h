#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace engine {

// The rendering step of the frame (after LateUpdate): the camera rigs move their cameras, every
// renderer's visibility is brought up to date (OnBecameVisible / OnBecameInvisible), and each
// camera's visible renderers, with the draw sources, are sent to the backend in drawing order; the
// screen pass (draw sources only) comes last.
class RenderSystem final : public EngineSystem {
  public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system of the running world, or null when it has none.
    [[nodiscard]] static RenderSystem* Current();

    [[nodiscard]] RenderBackend& backend() { return *backend_; }
    // The source must stay alive until removed.
    void AddDrawSource(DrawSource* source);
    void RemoveDrawSource(DrawSource* source);

  private:
    void Render() override;
    void UpdateVisibility(const std::vector<class Camera*>& cameras);
    void DrawPass(const Camera* camera);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<DrawSource*> sources_;
    DrawList list_;
    std::vector<class Renderer*> visible_;  // this frame's, in creation order
};

}  // namespace engine
