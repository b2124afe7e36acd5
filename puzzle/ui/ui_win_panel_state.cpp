/*
 * Base behaviour of a win page: showing plays the popup sound even when no panel is set, hiding is
 * silent.
 */
#include "puzzle/ui/ui_win_panel_state.h"

#include "foundation/audio/audio_controller.h"

namespace InGame {

void UIWinPanelState::Show() {
    (void)Audio::AudioController::PlaySound("ingame_popup_01", Audio::StreamGroup::FX, 1.0f, false, 1.0f);
    if (engine::GameObject* page = panel.Get()) {
        page->SetActive(true);
    }
}

void UIWinPanelState::Hide() {
    if (engine::GameObject* page = panel.Get()) {
        page->SetActive(false);
    }
}

}  // namespace InGame
