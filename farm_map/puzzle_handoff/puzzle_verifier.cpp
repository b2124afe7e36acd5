/*
 * Turns the puzzle's start and panel events into stored progress through PuzzleVerifierCore. The
 * event handlers go through the same public State methods that the scene can call, so both routes
 * store alike.
 */
#include "farm_map/puzzle_handoff/puzzle_verifier.h"

#include <string>

#include "engine/platform/log.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"

namespace MetaGame::PuzzleToMeta {

using MetaWorld::PuzzleToMeta::PuzzleVerifierCore;
using MetaWorld::PuzzleToMeta::PuzzleVerifierState;
using MetaWorld::Services::PanelsNames;
using MetaWorld::Services::PuzzleGameEvents;

void PuzzleVerifier::StateStart() {
    PuzzleVerifierCore::SetState(PuzzleVerifierState::Start);
}

// From here until Complete is stored, RestoreLevel treats the level as interrupted. Won ranks
// below RewardCurrency, so no coins or crystals are taken back yet.
void PuzzleVerifier::StateWon() {
    PuzzleVerifierCore::SetState(PuzzleVerifierState::Won);
}

void PuzzleVerifier::StateLost() {
    PuzzleVerifierCore::SetState(PuzzleVerifierState::Lost);
}

void PuzzleVerifier::OnEnable() {
    onStartGame_ = PuzzleGameEvents::OnStartGame().Subscribe([this] { OnStartGame(); });
    onShowPanel_ =
        PuzzleGameEvents::OnShowPanel().Subscribe([this](PanelsNames panel) { OnShowPanel(panel); });
}

void PuzzleVerifier::OnDisable() {
    // The handlers capture this component, so their subscriptions must not outlast its enabled
    // time.
    onStartGame_.Reset();
    onShowPanel_.Reset();
}

void PuzzleVerifier::OnStartGame() {
    engine::Log::Info("<color=red>PuzzleVerifier: Start game</color>");
    StateStart();
}

void PuzzleVerifier::OnShowPanel(PanelsNames panel) {
    engine::Log::Info(std::string("<color=red>PuzzleVerifier:</color> Show '") + ToString(panel) + "'");
    switch (panel) {
        case PanelsNames::Lose:
            StateLost();
            break;
        case PanelsNames::Win:
            StateWon();
            break;
        // Other panels only log a warning; the stored state stays as it was.
        default:
            engine::Log::Warning("<color=red>PuzzleVerifier: unidentified state!</color>");
            break;
    }
}

}  // namespace MetaGame::PuzzleToMeta
