/*
 * Adds analytics to the base tutorial: step 16 after its start, step 17 when the index reaches the
 * last entry of steps.
 */
#include "puzzle/ui/ui_win_level1_tutorial.h"

#include "foundation/analytics/events.h"

namespace InGame {

void UIWinLevel1Tutorial::StartTutor() {
    UIWinTutorial::StartTutor();
    Analytics::Events::TutorialStep(16);
}

void UIWinLevel1Tutorial::NextStep() {
    UIWinTutorial::NextStep();
    if (static_cast<int>(steps.size()) == step + 1) {
        Analytics::Events::TutorialStep(17);
    }
}

}  // namespace InGame
