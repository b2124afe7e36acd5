#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/ui/text.h"

namespace InGame {

class UIRewardController;

// The reward page's Continue. After level 3 it shows from the end of the first frame ("Choose
// rewards!"); after the first levels ("Choose all rewards!") it shows once every card is picked, or
// once no card left can be paid, so that a chest dearer than the wallet never holds the player.
class UIButtonContinue final : public engine::Component {
  public:
    void Init();
    void Change(int selected);

    // Each time Continue shows after the first levels: the win tutorial moves on.
    [[nodiscard]] static engine::EventView<> OnChangeStep() { return onChangeStep().View(); }

    engine::Ref<engine::GameObject> _button;
    engine::Ref<engine::Text> title;
    engine::Ref<UIRewardController> rewards;

  private:
    void Start() override;
    void OnDisable() override;
    engine::Routine InitAtEndOfFrame();

    engine::Subscription listening_;

    static engine::Event<>& onChangeStep();
};

}  // namespace InGame
