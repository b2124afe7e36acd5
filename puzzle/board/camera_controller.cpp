/*
 * Moves the camera, or this object when no camera is set, each time LevelController announces a
 * grid size. It listens only between OnEnable and OnDisable.
 */
#include "puzzle/board/camera_controller.h"

#include "engine/core/game_object.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

engine::Vector2 CameraController::CenterOffset(Size grid) {
    // GetOffset takes the inner board, hence minus the ring's two cells. An 8 x 8 grid gives (3.5
    // - 2.5, 3.5 - 4.5) = (1, -1).
    const engine::Vector2 offset = PuzzleUtils::GetOffset({grid.width - 2, grid.hight - 2});
    return {static_cast<float>(grid.width - 1) / 2.0f - offset.x,
            static_cast<float>(grid.hight - 1) / 2.0f - offset.y};
}

void CameraController::OnEnable() {
    onChangeCenter_ =
        LevelController::OnChangeCenter().Subscribe([this](Size grid) { OnChangeCenter(grid); });
}

void CameraController::OnDisable() {
    onChangeCenter_.Reset();
}

void CameraController::OnChangeCenter(Size grid) {
    engine::Camera* view = camera.Get();
    engine::Transform& moved = view != nullptr ? view->transform() : transform();
    const engine::Vector2 offset = CenterOffset(grid);
    const engine::Vector3 at = moved.position();
    // The shift is relative, so the camera must stand over the piece parent's origin beforehand.
    moved.SetPosition({at.x + offset.x, at.y + offset.y, at.z});
}

}  // namespace InGame
