#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/input_field.h"

namespace InGame {

// The debug level picker of the puzzle menu: a level typed in its field is played at once (no
// loading screen), and every booster can be opened with plenty in stock.
class LevelSelect final : public engine::Component {
  public:
    // The field changed: a whole number becomes the level; other text keeps the last one, logged.
    void ChangeSelectLevel();
    void StartLevel();
    static void OpenAllBoosters();

    engine::Ref<engine::InputField> txt;
    int selectLevel = 1;

  private:
    // While enabled, every change of the field is read.
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onChanged_;
};

}  // namespace InGame
