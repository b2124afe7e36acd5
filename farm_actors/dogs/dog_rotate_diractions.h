#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace MetaWorld {

// The eight ways a dog can face on the map (None before any).
enum class DogDirections : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Right = 3,
    Left = 4,
    UpRight = 5,
    UpLeft = 6,
    DownRight = 7,
    DownLeft = 8,
};

// How the dog's model turns for one direction. The model is a picture seen from above: `angles.z`
// tilts it (degrees about z), and `angles.y` turns it round (a yaw of 90 degrees or more shows the
// picture mirrored); `angles.x` is kept for the data and not used.
struct RotateSettings {
    DogDirections dogDirections = DogDirections::None;
    engine::Vector3 angles;
};

// Turns the dog's model (this component's object and the pictures below it) towards where it walks.
class DogRotateDiractions final : public engine::Component {
  public:
    static constexpr float TurnSeconds = 0.1f;  // game time

    // --- Template data
    void SetDirections(std::vector<RotateSettings> rows) { directions = std::move(rows); }

    // The direction of a step from `start` to `finish`: the nearest of the eight to the way the step
    // goes (Right along +x, Up along +y); a step of no length leaves the facing as it is. `reverse`
    // is not used.
    void CheckDirection(engine::Vector2 start, engine::Vector2 finish, bool reverse);
    // Faces that way: the rows of that direction are tweened to over TurnSeconds.
    void ChangeDirection(DogDirections direction);
    [[nodiscard]] DogDirections CurrentDirection() const { return currentDirection; }
    // The direction of a step, or None for a step of no length.
    [[nodiscard]] static DogDirections DirectionOf(engine::Vector2 start, engine::Vector2 finish);

    // The drawing order of the pictures below it (the row the dog walks over).
    void SetSortingOrder(int order);

  private:
    std::vector<RotateSettings> directions;
    DogDirections currentDirection = DogDirections::None;
};

}  // namespace MetaWorld
