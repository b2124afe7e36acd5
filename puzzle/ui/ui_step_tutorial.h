#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

namespace InGame {

// One step of the win tutorial: a hint shown on the reward page. Its button (if it has one)
// completes it, which moves the tutorial on.
class UIStepTutorial final : public engine::Component {
  public:
    void Complete() { onCompleted().Raise(); }
    void Activate();
    void CheckActivate() { Activate(); }
    void Hide();

    [[nodiscard]] static engine::EventView<> OnCompleted() { return onCompleted().View(); }

    engine::Ref<engine::GameObject> GOStep;

  private:
    static engine::Event<>& onCompleted();
};

}  // namespace InGame
