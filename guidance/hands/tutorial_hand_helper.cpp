/*
 * Restarts the idle wait on player input, picking up any newly set delay.
 */
#include "guidance/hands/tutorial_hand_helper.h"

namespace MetaWorld {

void TutorialHandHelper::OnPlayerActive() {
    idleTime_ = hintDelay_;
    handPlaying_ = false;
}

}  // namespace MetaWorld
