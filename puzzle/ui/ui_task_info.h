#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/board/t_cars.h"

namespace InGame {

// The level's special goal (cows, airplanes, the grain truck, bushes, grass, broken cars) with what is
// left of it; hidden on a level of tractors only. It follows the goal counters every frame, whichever
// piece changed them.
class UITaskInfo final : public engine::Component {
  public:
    [[nodiscard]] static UITaskInfo* Instance();

    // At the start of the game and when it continues: picks the goal shown.
    void Initialization();
    void ChangeCounter();

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> counter;
    int currentCount = 0;
    int maxCount = 0;
    TCars couterName = TCars::None;

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ChangeTextField();

    engine::Subscription onStart_;
};

}  // namespace InGame
