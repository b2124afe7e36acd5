#pragma once

#include <string>
#include <utility>

#include "engine/math/vector2.h"

namespace engine {

// A picture by name, with its size in world units at scale 1 and its pivot (0..1 over its size, the
// point its object's position marks). Backends draw it by name. An empty name is no sprite.
struct Sprite {
    std::string name;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};

    Sprite() = default;
    explicit Sprite(std::string spriteName, Vector2 worldSize = {1.0f, 1.0f},
                    Vector2 pivotPoint = {0.5f, 0.5f})
        : name(std::move(spriteName)), size(worldSize), pivot(pivotPoint) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
