#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw_command.h"

namespace engine {

class Camera;

// The draws of one pass of a frame: one pass per camera, by depth, then the screen pass (camera
// null) for overlays that sit on the screen itself. The render system sorts each pass into drawing
// order before handing it to the backend.
class DrawList {
  public:
    // The camera of this pass; null in the screen pass.
    [[nodiscard]] const Camera* camera() const { return camera_; }

    // A renderer's draw: its sorting layer, order and object are filled in. `depth` is the distance
    // from the camera (farther draws first among equals).
    void Add(DrawCommand command, float depth);
    // A draw that carries its own sorting layer, order and source (an interface element, say).
    void AddSorted(DrawCommand command, float depth = 0.0f);

  private:
    friend class RenderSystem;
    struct Item {
        DrawCommand command;
        float depth;
        std::uint32_t sequence;
    };

    void Begin(const Camera* camera);
    void SetRenderer(ObjectId source, int sortingLayer, int sortingOrder);
    // Indexes of the items in drawing order, in `order`, which holds this pass's order of the last
    // frame: a frame like the last (nothing moved across another) is only checked, not sorted, and
    // one where a few items moved is mended from it.
    void Sort(std::vector<std::uint32_t>& order) const;
    [[nodiscard]] bool Before(std::uint32_t a, std::uint32_t b) const;

    const Camera* camera_ = nullptr;
    ObjectId source_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    std::vector<Item> items_;
};

// Something other than a renderer that draws every frame (the user interface): it adds its draws to
// each pass it takes part in.
class DrawSource {
  public:
    virtual ~DrawSource() = default;
    virtual void AppendDraws(DrawList& list) = 0;
};

}  // namespace engine
