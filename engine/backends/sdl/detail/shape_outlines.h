#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/sprite_catalogue.h"

namespace engine::detail {

// The outlines of the shapes drawn (see ShapeOutline), kept by shape and size: a farm draws a few
// shapes at a few sizes many times over, and a round one costs a sine and a cosine a corner.
class ShapeOutlines {
  public:
    // Valid until EndFrame.
    [[nodiscard]] const std::vector<Vector2>& Of(SpriteShape shape, Vector2 size, float pixels);
    // Forgets every outline once there are too many (sizes change while the camera zooms).
    void EndFrame();

  private:
    static constexpr std::size_t kMostOutlines = 1024;

    struct Key {
        SpriteShape shape;
        float width;
        float height;
        float pixels;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, std::vector<Vector2>, KeyHash> known_;
};

}  // namespace engine::detail
