/*
 * Starts music through AudioController on Start and plays one fixed effect when PlaySound is
 * called.
 */
#include "foundation/audio/test_audio.h"

#include "foundation/audio/audio_controller.h"

namespace Audio {

void TestAudio::PlaySound() {
    AudioController::PlaySound("dh-1", StreamGroup::FX, 1.0f, false, 1.0f);
}

void TestAudio::Start() {
    AudioController::PlayMusic("Music");
}

}  // namespace Audio
