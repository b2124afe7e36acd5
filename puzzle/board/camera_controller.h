#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "puzzle/board/int_vector2.h"

namespace InGame {

// The puzzle camera: when a level starts it moves from its place over the piece parent's origin to
// the middle of the level's grid.
class CameraController final : public engine::Component {
  public:
    // The shift from the piece parent's origin to the middle of a grid of that size (inner board + 2).
    // It gives the board's table for the grids the levels were first made in (9 x 9 and 7 x 7:
    // (0.5, -0.5); 9 x 8: (0.5, 0); 8 x 8: (1, -1); 8 x 9: (0, -0.5)) and the middle of any other.
    [[nodiscard]] static engine::Vector2 CenterOffset(Size grid);
    engine::Ref<engine::Camera> camera;  // scene data

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeCenter(Size grid);

    engine::Subscription onChangeCenter_;
};

}  // namespace InGame
