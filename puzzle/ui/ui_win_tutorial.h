#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"

namespace InGame {

class UIStepTutorial;

// The hints on the reward page after the first levels: once the cards are face up, for the level
// it belongs to, it shows its first step, then moves one step on each completed step and each time
// Continue becomes active. Beyond the last step nothing changes.
class UIWinTutorial : public engine::Component {
  public:
    virtual void StartTutor();
    virtual void NextStep();

    int level = 1;  // the level just won
    int step = -1;
    std::vector<engine::Ref<UIStepTutorial>> steps;
    engine::Ref<UIStepTutorial> currentStep;

  protected:
    // Whether the level just won is this tutorial's ("CurrentLevel" is already the next one).
    [[nodiscard]] bool CheckLevel() const;

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void UnSubscribe();
    void ChangeStep();

    engine::Subscription flipped_;
    engine::Subscription completed_;
    engine::Subscription continueShown_;
};

}  // namespace InGame
