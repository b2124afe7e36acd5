#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace MetaWorld {

// The object holding a dog house's wake-up button, switched on and off as a whole.
class WakeUpButtonController final : public engine::Component {
  public:
    void SetPanel(engine::GameObject* panelObject) { panel = panelObject; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    [[nodiscard]] engine::GameObject* Panel() const { return panel.Get(); }
    [[nodiscard]] bool IsShown() const {
        const engine::GameObject* object = panel.Get();
        return object != nullptr && object->activeSelf();
    }

  private:
    void SetShown(bool shown) {
        if (engine::GameObject* object = panel.Get()) {
            object->SetActive(shown);
        }
    }

    engine::Ref<engine::GameObject> panel;
};

}  // namespace MetaWorld
