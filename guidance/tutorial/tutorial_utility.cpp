/*
 * Keeps the tutorial's progress entirely in preferences: no field caches it, so a query reads the
 * store anew. Steps are stored by name and come back through ReadState, which puts the caller's
 * fallback in place of missing or unknown text. Two stateless adapters pass the static functions
 * on to the farm map as services. Only completing the tutorial asks for a save and raises an
 * event; the other setters just change values in the store.
 */
#include "guidance/tutorial/tutorial_utility.h"

#include "engine/core/per_world.h"
#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_map/puzzle_handoff/merge_puzzle_utility.h"

namespace MetaWorld {
namespace {

class ProgressFromPreferences final : public Services::ITutorialProgress {
  public:
    [[nodiscard]] bool IsTutorialComplete() const override { return TutorialUtility::IsTutorialComplete(); }
    // Before any step is completed this gives 7, the number of Tutorial, not 0.
    [[nodiscard]] int LastCompletedStep() const override {
        return static_cast<int>(TutorialUtility::GetTutorialStateComplete());
    }
};

class ControlOfPreferences final : public Services::ITutorialControl {
  public:
    void RemoveData() override { TutorialUtility::RemoveData(); }
    void SetTutorialComplete(bool complete) override { TutorialUtility::SetTutorialComplete(complete); }
};

}  // namespace

const Services::ITutorialProgress& TutorialUtility::ProgressService() {
    static engine::PerWorld<const ProgressFromPreferences> service;
    return *service;
}

Services::ITutorialControl& TutorialUtility::ControlService() {
    static engine::PerWorld<ControlOfPreferences> service;
    return *service;
}

bool TutorialUtility::IsTutorialComplete() {
    return engine::Preferences::GetInt(TutorialCompletePref, 0) != 0;
}

// Repeats are not filtered: a second call with true stamps the time and raises the event again.
void TutorialUtility::SetTutorialComplete(bool complete) {
    engine::Preferences::SetInt(TutorialCompletePref, complete ? 1 : 0);
    if (!complete) {
        return;
    }
    engine::Preferences::SetString("TimeStartLocalOvergrowth", engine::DateText::Format(engine::Time::Now()));
    engine::Preferences::SetInt("CanSpawnLocalOvergrowth", 0);
    (void)engine::Preferences::Save();  // a failed write is logged by the store
    Services::TutorialProgress::RaiseTutorialComplete();
}

GameStates TutorialUtility::ReadState(const char* key, GameStates fallback) {
    // A missing key is normal on a first run, so it gets no warning, unlike an unknown name.
    if (!engine::Preferences::HasKey(key)) {
        return fallback;
    }
    const std::string name = engine::Preferences::GetString(key, "");
    if (const auto state = ParseGameStates(name)) {
        return *state;
    }
    engine::Log::Warning("Tutorial progress \"" + std::string(key) + "\" holds an unknown step '" + name +
                         "'; it is read as " + ToString(fallback));
    return fallback;
}

GameStates TutorialUtility::GetTutorialStateComplete() {
    return ReadState(TutorialStatePref, GameStates::Tutorial);
}

void TutorialUtility::SetTutorialStateComplete(GameStates state) {
    // The scratch value belongs to the step just finished; left in place, the next step would pick
    // it up as its own.
    SetTutorialTempValue(-1);
    engine::Preferences::SetString(TutorialStatePref, ToString(state));
}

int TutorialUtility::GetTutorialTempValue() {
    return engine::Preferences::GetInt(TutorialTempValuePref, -1);
}

void TutorialUtility::SetTutorialTempValue(int value) {
    engine::Preferences::SetInt(TutorialTempValuePref, value);
}

bool TutorialUtility::WasExecuted(GameStates state) {
    // The read must precede the write, or the comparison would always hold. Two calls in a row
    // with TMerge3 give false, then true; another step in between makes it false again.
    const GameStates recorded = ReadState(TutorialWasExecutedPref, GameStates::Tutorial);
    engine::Preferences::SetString(TutorialWasExecutedPref, ToString(state));
    return recorded == state;
}

void TutorialUtility::SetInGameComplete(GameStates state) {
    engine::Preferences::SetInt(TutorialInGameLevelPref, MergePuzzleUtility::GetPuzzleCurrentLevel());
    engine::Preferences::SetString(TutorialInGameStatePref, ToString(state));
}

bool TutorialUtility::GetInGameComplete(GameStates state) {
    // The fallback is the asked step itself, so a missing or unreadable entry matches whichever
    // step asks.
    const GameStates stored = ReadState(TutorialInGameStatePref, state);
    const int level = engine::Preferences::GetInt(TutorialInGameLevelPref, -1);
    // With level 4 remembered, a current level of 4 gives false and 5 gives true.
    return stored == state && level < MergePuzzleUtility::GetPuzzleCurrentLevel();
}

void TutorialUtility::PrepareTutorial() {
    engine::Preferences::SetInt(TutorialInGameLevelPref, -1);
    // Tutorial is stored rather than the key removed, because GetInGameComplete takes a missing
    // entry as a match for any step.
    engine::Preferences::SetString(TutorialInGameStatePref, ToString(GameStates::Tutorial));
}

void TutorialUtility::RemoveData() {
    // Passing false raises no completion event, so listeners are not told of the reset.
    SetTutorialComplete(false);
    SetTutorialStateComplete(GameStates::Tutorial);
    PrepareTutorial();
}

}  // namespace MetaWorld
