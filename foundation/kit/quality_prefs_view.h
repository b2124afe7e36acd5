#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Zeth::QualitySettings {

// Opens the settings panel (a button's target).
class QualityPrefsView final : public engine::Component {
  public:
    void ShowPrefsView() {
        if (engine::GameObject* panel = prefsViewPanel_.Get()) {
            panel->SetActive(true);
        }
    }
    void SetPrefsViewPanel(engine::GameObject* panel) { prefsViewPanel_ = panel; }

  private:
    engine::Ref<engine::GameObject> prefsViewPanel_;  // scene data
};

}  // namespace Zeth::QualitySettings
