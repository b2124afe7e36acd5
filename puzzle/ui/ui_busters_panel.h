#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

namespace InGame {

// The booster bar: shown when the game starts on a level that shows boosters, hidden on the others.
class UIBustersPanel final : public engine::Component {
  public:
    void Visible(bool value);
    void Show();
    void Hide();

    bool isVisible = false;
    engine::Ref<engine::GameObject> panel;

  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onVisible_;
    engine::Subscription onStart_;
};

}  // namespace InGame
