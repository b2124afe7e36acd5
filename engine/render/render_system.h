#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace engine {

class Renderer;
class Transform;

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
    friend class Renderer;

    // What the last frame's drawing was made from: while none of it changes, the frame draws the
    // same lists again (only the draw sources, the interface, add theirs anew).
    struct Stamp {
        std::uint64_t activation = 0;      // World::activationSerial()
        std::uint64_t placement = 0;       // World::placementSerial()
        std::uint64_t draws = 0;           // drawChanges_
        std::uint64_t renderers = 0;       // the registry's additions and removals
        std::vector<std::uint64_t> views;  // each camera's ViewSerial, in drawing order
        bool operator==(const Stamp&) const = default;
    };
    // A renderer's draws in a pass's list, in the list's order.
    struct Drawn {
        const Renderer* renderer = nullptr;
        std::uint32_t count = 0;       // its items, one after another
        std::uint64_t keptSerial = 0;  // the kept draws they were copied from; 0: made, not kept
    };
    // One pass's list, kept from frame to frame with its drawing order.
    struct Pass {
        const Camera* camera = nullptr;  // null: the screen pass
        DrawList list;
        std::vector<std::uint32_t> order;
        size_t rendererDraws = 0;  // the renderers' draws at the front of the list
        bool filled = false;
        std::vector<Drawn> drawn;     // whose draws those are
        std::uint64_t renderers = 0;  // the registry's serial when they were drawn
    };
    struct CameraView {
        const Camera* camera = nullptr;
        Vector3 eye;
        float turn = 0.0f;
        bool orthographic = true;
        float size = 0.0f;
        float fieldOfView = 0.0f;
        Rect rect;
        int width = 0;
        int height = 0;
        std::uint32_t cullingMask = 0;
        std::uint64_t layers = 0;
        std::uint64_t serial = 0;
        [[nodiscard]] bool SameView(const CameraView& o) const {
            return eye == o.eye && turn == o.turn && orthographic == o.orthographic && size == o.size &&
                   fieldOfView == o.fieldOfView && rect == o.rect && width == o.width && height == o.height &&
                   cullingMask == o.cullingMask && layers == o.layers;
        }
    };

    void Render() override;
    [[nodiscard]] Stamp TakeStamp(const std::vector<class Camera*>& cameras);
    void UpdateVisibility(const std::vector<class Camera*>& cameras);
    // still: the renderers' draws of the last frame hold.
    void DrawPass(const Camera* camera, bool still);
    // The visible renderers' draws for the camera, at the front of the pass's list; those kept
    // from an earlier frame are reused, and where the same renderers draw as last frame, only the
    // entries of those whose draws changed are written again.
    void AppendRendererDraws(Pass& pass, const Camera& camera, std::uint64_t viewSerial);
    // Adds the renderer's draws at the end of the list: its kept ones, or made (and kept) anew.
    // The serial of the kept draws copied, or 0 when they were made for this frame only.
    static std::uint64_t AddDraws(DrawList& list, class Renderer& renderer, std::uint64_t viewSerial);
    // A renderer's world matrix and bounds for this frame, worked out again only when it moved or
    // changed (KeepsDraws()).
    static void Place(class Renderer& renderer, const Transform& transform, bool keeps);
    // A number for what the camera shows and how: the same while it has not moved, zoomed or been
    // resized, new otherwise; draws kept for a number still hold.
    [[nodiscard]] std::uint64_t ViewSerial(const Camera& camera);
    [[nodiscard]] Pass& PassFor(const Camera* camera);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<DrawSource*> sources_;
    // A renderer switched on, with what stays while nothing is switched (World::activationSerial()).
    struct Candidate {
        class Renderer* renderer = nullptr;
        const Transform* transform = nullptr;
        int layer = 0;       // its object's
        bool keeps = false;  // KeepsDraws()
    };
    std::vector<Candidate> visible_;       // this frame's, in creation order
    std::uint64_t visibleActivation_ = 0;  // World::activationSerial() when visible_ was made
    // The renderers enabled on active objects at the last walk of them all, in creation order: while
    // nothing was switched on or made since, the others are still off.
    std::vector<Candidate> candidates_;
    std::uint64_t candidatesActivation_ = 0;
    std::uint64_t candidatesRenderers_ = 0;
    bool allKeepDraws_ = false;      // every renderer switched on KeepsDraws()
    bool raisedVisibility_ = true;   // the last walk raised OnBecameVisible or OnBecameInvisible
    std::uint64_t drawChanges_ = 0;  // Renderer::DrawsChanged() calls
    std::optional<Stamp> drawn_;     // what the last frame drew from; none: nothing to reuse
    std::vector<Pass> passes_;
    std::vector<CameraView> views_;
    std::uint64_t lastViewSerial_ = 0;
};

}  // namespace engine
