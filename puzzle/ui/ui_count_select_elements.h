#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "engine/ui/text.h"

namespace InGame {

// The reward page's counter: "Selected: N / M", M the cards the chest deals.
class UICountSelectElements final : public engine::Component {
  public:
    void Change(int selected);

    // Cards that can be picked: 6 when the counter is created, one less for each empty slot.
    [[nodiscard]] static int& maxValue();

    engine::Ref<engine::Text> _text;

  private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription listening_;
};

}  // namespace InGame
