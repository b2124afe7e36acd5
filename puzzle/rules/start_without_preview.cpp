/*
 * While enabled, answers a request for the goal preview panel with StartGame; other panels, or a
 * missing game controller, change nothing.
 */
#include "puzzle/rules/start_without_preview.h"

#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"

namespace InGame {

void StartWithoutPreview::OnEnable() {
    onShowPanel_ = LevelController::OnShowPanel().Subscribe([](MetaWorld::Services::PanelsNames panel) {
        GameController* game = GameController::Instance();
        if (panel == MetaWorld::Services::PanelsNames::PreviewTask && game != nullptr) {
            game->StartGame();
        }
    });
}

void StartWithoutPreview::OnDisable() {
    onShowPanel_.Reset();
}

}  // namespace InGame
