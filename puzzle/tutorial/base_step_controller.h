#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "puzzle/board/directions.h"

namespace Puzzle {

// One step of a level's tutorial. It listens to its trigger from the level's start but reacts only
// while activated; its picture (`GOStep`) stays hidden until its turn. Activated now, or 0.1 s
// after the board next settles; completed by its trigger, it hides its own object, which ends its
// subscriptions.
class BaseStepController : public engine::Component {
  public:
    // A step was completed; true when that step starts the game (every arrow opens).
    [[nodiscard]] static engine::EventView<bool> OnCompleted() { return onCompleted().View(); }

    // Activates now, or after the next completed tick with `isWaitingTickComplete`.
    void CheckActivate();
    virtual void Complete();
    virtual void Activate();
    // A shot left an arrow.
    virtual void SpawnCar(engine::Vector2 position, InGame::Directions direction);
    virtual void Hide();

    engine::Ref<engine::GameObject> GOStep;
    bool isWaitingTickComplete = false;
    bool isStartGame = false;
    bool isActivated = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Puts the hand where it points: `target` a world position (an arrow) or an interface element.
    static void PointAt(engine::GameObject* cursor, const engine::Transform& target);

  private:
    void CompletedTick();

    static engine::Event<bool>& onCompleted();

    engine::Subscription onShot_;
    engine::Subscription onCompletedTick_;
    engine::InvokeHandle pendingActivate_;
};

}  // namespace Puzzle
