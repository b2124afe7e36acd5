/*
 * Runs a lost level's exits: the level decides whether the button to give up or the one to try
 * again is active, while buying moves resumes the same game without a scene switch.
 */
#include "puzzle/ui/ui_lose_panel.h"

#include "engine/storage/preferences.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"
#include "foundation/audio/audio_controller.h"
#include "puzzle/rules/game_controller.h"

namespace InGame {

void UILosePanel::Start() {
    GameOverPanel::Start();
    const bool early = MetaWorld::MergePuzzleUtility::GetPuzzleCurrentLevel() <= 2;
    if (engine::GameObject* giveUp = bttnGiveUp.Get()) {
        giveUp->SetActive(!early);
    }
    if (engine::GameObject* again = bttnTryAgain.Get()) {
        again->SetActive(early);
    }
}

void UILosePanel::Opened() {
    (void)Audio::AudioController::PlaySound("ended_moves", Audio::StreamGroup::FX, 1.0f, false, 1.0f);
}

void UILosePanel::Continue() {
    GameController::SpendLife();
    GameController::SwitchScene(GameController::kFarmScene);
}

void UILosePanel::TryAgain() {
    // An unset count reads as 1, so the first retry stores 2 and the second 3, where UIInfoNextCar
    // lifts the move limit; it is saved before the scene switch so the next run reads it.
    engine::Preferences::SetInt("AttemptCompletedLevel",
                                engine::Preferences::GetInt("AttemptCompletedLevel", 1) + 1);
    (void)engine::Preferences::Save();
    GameController::SwitchScene(GameController::kLevelScene);
}

void UILosePanel::BuyMoves(int moves) {
    if (GameController* game = GameController::Instance()) {
        game->Continue(moves);
    }
    Hide();
    if (engine::GameObject* visible = panel.Get()) {
        visible->SetActive(false);
    }
}

}  // namespace InGame
