#pragma once

#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "puzzle/pieces/car_controller.h"

namespace InGame {

// A cow drives like a car; when it leaves the board (or a match takes it) it goes to the goal icon
// instead of being destroyed there, and is counted when it arrives.
class CowController final : public CarController {
  public:
    CowController() { type = TCars::Cow; }

    // Leaves its cell and the registry without being destroyed, calls the match's callback, then
    // grows to twice its size and hides (HideAfterFly); the adapter then calls RemoveCar.
    void Remove(bool changeCounter, bool isArrived, bool isDestroy) override;
    // The flight to the goal icon at that world point.
    void MoveToUIPosition(engine::Vector2 goal);
    // The cow has reached the goal: OnChangeCountTranport, and the cow is destroyed.
    void RemoveCar();

    // A cow has reached the goal icon; the goal panel counts it.
    [[nodiscard]] static engine::EventView<> OnChangeCountTranport() {
        return onChangeCountTranport().View();
    }

    float durationUI = 0.5f;  // s, game time: the flight to the goal

  private:
    static engine::Event<>& onChangeCountTranport();

    bool flying_ = false;
};

}  // namespace InGame
