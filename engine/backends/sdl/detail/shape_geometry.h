#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/sprite_catalogue.h"

namespace engine::detail {

// The outline of a shape filling a rectangle of `size` centred on the origin, as a convex polygon
// (counter-clockwise, y up), in the units of `size`. `pixels` is the rectangle's size on the screen,
// which sets how finely curves are cut. Replaces the contents of `out`.
void ShapeOutline(SpriteShape shape, Vector2 size, float pixels, std::vector<Vector2>& out);

}  // namespace engine::detail
