#pragma once

#include "engine/events/event.h"
#include "farm_map/services/progress_reset_services.h"
#include "farm_map/services/tutorial_progress.h"
#include "guidance/tutorial/game_states.h"

namespace MetaWorld {

// The tutorial's saved progress, read and written only here: whether it is complete, the last
// completed step, and the values single steps use to pick up where they were.
class TutorialUtility {
  public:
    static constexpr const char* TutorialCompletePref = "tutorial_complete";
    static constexpr const char* TutorialStatePref = "tutorial_state";
    static constexpr const char* TutorialInGameStatePref = "tutorial_ingame_state";
    static constexpr const char* TutorialInGameLevelPref = "tutorial_ingame_level";
    static constexpr const char* TutorialTempValuePref = "tutorial_temp_value";
    static constexpr const char* TutorialWasExecutedPref = "tutorial_was_executed";

    // --- Completion
    [[nodiscard]] static bool IsTutorialComplete();
    // Stores the flag. When complete: stamps "TimeStartLocalOvergrowth" with the local date and time
    // ("MM/dd/yyyy HH:mm:ss"), sets "CanSpawnLocalOvergrowth" to 0, writes the preferences and raises
    // TutorialComplete.
    static void SetTutorialComplete(bool complete);
    // Raised inside SetTutorialComplete(true), after the preferences are written.
    [[nodiscard]] static engine::EventView<> TutorialComplete() {
        return Services::TutorialProgress::TutorialComplete();
    }

    // --- Steps
    // The last completed step; Tutorial (none) when missing or not a step name (logged).
    [[nodiscard]] static GameStates GetTutorialStateComplete();
    // Clears the scratch value (-1), then stores the step.
    static void SetTutorialStateComplete(GameStates state);
    [[nodiscard]] static int GetTutorialTempValue();
    static void SetTutorialTempValue(int value);
    // Records the step as begun; true when it was the one recorded already (the game restarted in it).
    [[nodiscard]] static bool WasExecuted(GameStates state);

    // --- Puzzle visits from the tutorial
    // Remembers the step and the puzzle level to play now.
    static void SetInGameComplete(GameStates state);
    // True when the remembered step is `state` (or none is) and a puzzle level was won since.
    [[nodiscard]] static bool GetInGameComplete(GameStates state);
    static void PrepareTutorial();

    // The progress reset: not complete, no step completed, no puzzle visit.
    static void RemoveData();

    // What the farm map reads of the progress; the scene list installs it.
    [[nodiscard]] static const Services::ITutorialProgress& ProgressService();
    // What the farm map's reset and debug tools change of it; the scene list installs it.
    [[nodiscard]] static Services::ITutorialControl& ControlService();

  private:
    [[nodiscard]] static GameStates ReadState(const char* key, GameStates fallback);
};

}  // namespace MetaWorld
