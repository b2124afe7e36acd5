/*
 * Looks outlines up by exact shape and sizes and computes one only when it is missing. Adding more
 * leaves earlier references good, as an unordered_map does not move its elements; only EndFrame
 * removes any.
 */
#include "engine/backends/sdl/detail/shape_outlines.h"

#include <bit>

#include "engine/backends/sdl/detail/shape_geometry.h"

namespace engine::detail {

std::size_t ShapeOutlines::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = static_cast<std::uint64_t>(key.shape) * 0x9e3779b97f4a7c15ULL;
    for (const float value : {key.width, key.height, key.pixels}) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

const std::vector<Vector2>& ShapeOutlines::Of(SpriteShape shape, Vector2 size, float pixels) {
    const Key key{shape, size.x, size.y, pixels};
    auto found = known_.find(key);
    if (found == known_.end()) {
        std::vector<Vector2> outline;
        ShapeOutline(shape, size, pixels, outline);
        found = known_.emplace(key, std::move(outline)).first;
    }
    return found->second;
}

void ShapeOutlines::EndFrame() {
    // Checked between frames only, so a single frame may go past the limit without losing outlines
    // still in use.
    if (known_.size() >= kMostOutlines) {
        known_.clear();
    }
}

}  // namespace engine::detail
