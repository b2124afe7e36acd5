#include "puzzle/ui/ui_reward_controller.h"

#include "engine/storage/preferences.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "puzzle/rules/game_controller.h"

namespace InGame {

void UIRewardController::Continue() {
    if (continued_) {
        return;
    }
    continued_ = true;
    MetaWorld::PuzzleToMeta::PuzzleVerifierCore::SetState(
        MetaWorld::PuzzleToMeta::PuzzleVerifierState::Complete);
    (void)engine::Preferences::Save();
    GameController::SwitchScene(GameController::kFarmScene);
}

}  // namespace InGame
