#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/board/t_cars.h"
#include "puzzle/ui/ui_panel.h"

namespace InGame {

// The goal preview that opens a level once it has shown itself. A level with a special goal (cows,
// an airplane's field, the grain carrier, bushes) shows that goal for 2 s, or until it is tapped, and
// then starts the game; a level without one starts after `delay`. The game starts once either way.
class UIPreviewTaskPanel final : public UIPanel {
  public:
    UIPreviewTaskPanel() { name = MetaWorld::Services::PanelsNames::PreviewTask; }

    void CheckResult(MetaWorld::Services::PanelsNames shown) override;
    void Initialization();
    void Show() override;
    // Also the panel's tap.
    void Hide() override;

    // The goal a preview names for the running level: None without one.
    [[nodiscard]] static TCars PreviewGoal();
    // Its text: "Free the cows", "Irrigate the field from the plane", "Free the Grain Carrier",
    // "Clear the Bushes".
    [[nodiscard]] static std::string DescriptionOf(TCars goal);

    float waitSkipDelay = 2.0f;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> description;
    bool isTask = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartGame();

    engine::Subscription onShowPanel_;
    engine::InvokeHandle waitTween_;
    bool isShowed_ = false;
};

}  // namespace InGame
