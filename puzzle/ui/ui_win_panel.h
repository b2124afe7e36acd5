#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "puzzle/ui/game_over_panel.h"

namespace InGame {

class UIWinPanelState;

enum class WinPanelState : std::int32_t { None = 0, Completed = 1, Superb = 2, Choose = 3 };

// The panel of a won level, in three pages: completed, superb (the coins) and choose (the reward).
// When it opens it forgets the level's attempts and moves the level on ("CurrentLevel" and
// "puzzle_looped_level", the values before kept for the farm's roll-back).
class UIWinPanel final : public GameOverPanel {
  public:
    UIWinPanel() { name = MetaWorld::Services::PanelsNames::Win; }

    [[nodiscard]] static UIWinPanel* Instance();

    void Init();
    void ChangeLevel();
    void TapToContinue();
    void ChangeState() { TapToContinue(); }
    void SetState(WinPanelState value);
    [[nodiscard]] UIWinPanelState* GetPanel(WinPanelState value) const;

    WinPanelState state = WinPanelState::None;
    engine::Ref<UIWinPanelState> completed;
    engine::Ref<UIWinPanelState> superb;
    engine::Ref<UIWinPanelState> choose;
    engine::Ref<UIWinPanelState> currentState;

  protected:
    void Awake() override;
    void Opened() override;
};

}  // namespace InGame
