#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "puzzle/board/directions.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

// A shot in flight: it flies from the display to the arrow in `speed` seconds and, on arrival, puts a
// new car of its type on the arrow's cell, driving the arrow's way. Every shot costs a move, a
// booster's too.
class ProjectileController final : public engine::Component {
  public:
    // The look of a shot of each car type.
    static constexpr const char* kLookPrefix = "Projectile_";

    void Init(engine::Vector2 position, engine::GameObject* parent, TCars typeCar, Directions direction);

    // -1 per shot: the moves counter.
    [[nodiscard]] static engine::EventView<int> OnChangeCountMoves() { return onChangeCountMoves().View(); }
    // False when a booster was shot: the booster buttons.
    [[nodiscard]] static engine::EventView<bool> OnChangeBooster() { return onChangeBooster().View(); }

    float speed = 1.0f;  // s of flight
    engine::Ref<engine::GameObject> carParent;
    Directions direction = Directions::Up;
    TCars typeCar = TCars::None;

  private:
    void SpawnCar(engine::Vector2 position);

    static engine::Event<int>& onChangeCountMoves();
    static engine::Event<bool>& onChangeBooster();
};

}  // namespace InGame
