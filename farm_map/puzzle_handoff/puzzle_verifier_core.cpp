#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"

namespace MetaWorld::PuzzleToMeta {

namespace {

// Takes back what the level paid in `currency` and the player was credited: the recorded earning less
// its residue (which never reached the balance; recorded with it, so also after a restart). A balance that no
// longer covers it gives what it has.
template <class Spend>
void TakeBack(Currency currency, int balance, Spend spend) {
    const int earned = CurrencySystemAdapter::GetLastEarnedValue(currency);
    if (earned <= 0) {
        return;
    }
    const int credited = earned - CurrencySystemAdapter::GetLastEarnedResidue(currency);
    if (credited <= 0) {
        return;
    }
    const int taken = std::clamp(balance, 0, credited);
    if (taken < credited) {
        engine::Log::Warning("The interrupted puzzle reward of " + std::to_string(credited) + " " +
                             ToString(currency) + " is taken back only in part: " + std::to_string(taken));
    }
    if (taken > 0 && !spend(taken)) {
        engine::Log::Error("The interrupted puzzle reward of " + ToString(currency) +
                           " could not be taken back");
    }
}

}  // namespace

void PuzzleVerifierCore::SetState(PuzzleVerifierState state) {
    if (state == PuzzleVerifierState::Start || state == PuzzleVerifierState::None) {
        MergePuzzleUtility::ForgetLevelBeforeWin();
    }
    engine::Preferences::SetString(StatePref, ToString(state));
}

PuzzleVerifierState PuzzleVerifierCore::GetLevelState() {
    const std::string text = engine::Preferences::GetString(StatePref);
    if (text.empty()) {
        return PuzzleVerifierState::None;
    }
    const std::optional<PuzzleVerifierState> state = ParsePuzzleVerifierState(text);
    if (!state) {
        engine::Log::Error("The puzzle state \"" + text + "\" is unknown; nothing is pending");
        return PuzzleVerifierState::None;
    }
    return *state;
}

bool PuzzleVerifierCore::IsLevelComplete() {
    return GetLevelState() == PuzzleVerifierState::Complete;
}

bool PuzzleVerifierCore::RestoreLevel() {
    const PuzzleVerifierState state = GetLevelState();
    if (state == PuzzleVerifierState::None || state == PuzzleVerifierState::Start ||
        state == PuzzleVerifierState::Lost) {
        return false;
    }
    // The win panel may not have moved the level on yet; then there is nothing to put back.
    if (!MergePuzzleUtility::UndoAdvancePuzzleLevel()) {
        engine::Log::Info("The won puzzle level had not moved the level on; it stays " +
                          std::to_string(MergePuzzleUtility::GetPuzzleCurrentLevel()));
    }
    SetState(PuzzleVerifierState::None);
    if (state >= PuzzleVerifierState::RewardCurrency) {
        TakeBack(Currency::Coins, CurrencySystemAdapter::CoinsGet(), &CurrencySystemAdapter::CoinsSpend);
        TakeBack(Currency::Crystals, CurrencySystemAdapter::CrystalsGet(),
                 &CurrencySystemAdapter::CrystalsSpend);
    }
    return true;
}

}  // namespace MetaWorld::PuzzleToMeta
