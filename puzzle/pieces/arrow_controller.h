#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "puzzle/board/directions.h"
#include "puzzle/board/int_vector2.h"

namespace engine {
class BoxCollider2D;
}

namespace InGame {

// A launch arrow in the ring around the board. A tap on it fires the current car, which lands on the
// arrow's cell and drives `direction` into the board. The tap is refused, with a log line, while the
// game is over, a panel shows, the arrow's cell is held, or a shot or tick runs.
class ArrowController final : public engine::Component {
  public:
    // The level's arrow in that ring cell; null when there is none.
    [[nodiscard]] static ArrowController* At(IntVector2 cell);

    void Activate();
    void DeActivate();
    void SetEnable(bool value);
    // The tap, whoever made it.
    void OnTap();

    // An arrow fired: its world position and the way the shot car drives.
    [[nodiscard]] static engine::EventView<engine::Vector2, Directions> OnProjectileSpawn() {
        return onProjectileSpawn().View();
    }

    Directions direction = Directions::Up;
    engine::Ref<engine::BoxCollider2D> _collider;

  private:
    void Awake() override;
    // While enabled, the start of the game by a level's tutorial opens the arrow.
    void OnEnable() override;
    void OnDisable() override;
    // A finger that goes down on the arrow taps it, unless the interface has it.
    void Update() override;

    static engine::Event<engine::Vector2, Directions>& onProjectileSpawn();

    engine::Subscription onTutorialStart_;
};

}  // namespace InGame
