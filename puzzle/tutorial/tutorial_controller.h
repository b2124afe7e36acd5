#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "puzzle/tutorial/base_step_controller.h"

namespace Puzzle {

// The in-level tutorial of one level: its steps run in order from the start of the level's game.
// While it runs the player cannot swap the current and next car and only a step's own arrow takes
// a shot; completing the step marked as the game's start opens every arrow (OnStartGame). The steps
// after that one still run. It runs once per level start: the game going on after bought moves
// does not start it again, and a level that ends hides what is left of it (no hand over the win or
// lose panel).
//
// Analytics ("tutorial" steps): this controller sends none; Level1TutorialController sends step + 8
// after every advance (also past the last step), Level2TutorialController step + 62 for every step
// activated.
class TutorialController : public engine::Component {
  public:
    // The tutorial opened the game: every arrow takes taps again.
    [[nodiscard]] static engine::EventView<> OnStartGame() { return onStartGame().View(); }

    void TutorialStart();
    // The level ended: every step still waiting or shown goes.
    void HideSteps();
    void NextStep(bool isStartGame);

    int step = -1;
    std::vector<engine::Ref<BaseStepController>> steps;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // After `step` advanced (it may be past the last step).
    virtual void Advanced() {}
    // When the step `step` is activated.
    virtual void StepShown() {}

  private:
    void ChangeStep();

    static engine::Event<>& onStartGame();

    engine::Subscription onCompleted_;
    engine::Subscription onGameStart_;
    engine::Subscription onEndGame_;
    bool started_ = false;
};

}  // namespace Puzzle
