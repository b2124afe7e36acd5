/*
 * Turns the vector of a step into one of eight directions, then applies the matching table row to
 * the model: a tweened tilt, and a mirror flip on the pictures below it. DirectionOf is pure
 * arithmetic, while ChangeDirection needs the rows given through SetDirections.
 */
#include "farm_actors/dogs/dog_rotate_diractions.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace MetaWorld {

DogDirections DogRotateDiractions::DirectionOf(engine::Vector2 start, engine::Vector2 finish) {
    const engine::Vector2 step = finish - start;
    if (std::abs(step.x) < 1e-4f && std::abs(step.y) < 1e-4f) {
        return DogDirections::None;
    }
    // Eight sectors of 45 degrees, counter-clockwise from +x.
    constexpr DogDirections kSectors[8] = {DogDirections::Right, DogDirections::UpRight, DogDirections::Up,
                                           DogDirections::UpLeft, DogDirections::Left, DogDirections::DownLeft,
                                           DogDirections::Down, DogDirections::DownRight};
    const float degrees = std::atan2(step.y, step.x) * 57.29578f;
    // atan2 gives -180 to 180 degrees, so the sector runs from -4 to 4 and the index below wraps
    // the negatives: a step of (0, -2) is -90 degrees, sector -2, index 6, Down.
    const int sector = static_cast<int>(std::lround(degrees / 45.0f));
    return kSectors[((sector % 8) + 8) % 8];
}

void DogRotateDiractions::CheckDirection(engine::Vector2 start, engine::Vector2 finish, bool /*reverse*/) {
    const DogDirections direction = DirectionOf(start, finish);
    if (direction != DogDirections::None) {
        ChangeDirection(direction);
    }
}

// A direction without a row still becomes the current one, but the model keeps its pose.
void DogRotateDiractions::ChangeDirection(DogDirections direction) {
    currentDirection = direction;
    for (const RotateSettings& row : directions) {
        if (row.dogDirections != direction) {
            continue;
        }
        (void)engine::Tweens::LocalRotate(transform(), row.angles.z, TurnSeconds);
        // The remainder brings the yaw into -180 to 180: 350 counts as -10 and stays unmirrored,
        // 270 becomes -90 and mirrors.
        const bool mirrored = std::abs(std::remainder(row.angles.y, 360.0f)) >= 90.0f;
        for (engine::SpriteRenderer* picture : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            picture->SetFlipX(mirrored);
        }
    }
}

void DogRotateDiractions::SetSortingOrder(int order) {
    for (engine::SpriteRenderer* picture : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        picture->SetSortingOrder(order);
    }
}

}  // namespace MetaWorld
