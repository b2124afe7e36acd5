#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"

// The 2D vectors the records hand to game code: world positions and cells, as the engine's.
namespace SaveSystem {

using Vector2 = engine::Vector2;
using Vector2Int = engine::Vector2Int;

}  // namespace SaveSystem
