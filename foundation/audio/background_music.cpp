/*
 * Hands a randomly picked name to PlayMusic, which looks up the clip and loops it.
 */
#include "foundation/audio/background_music.h"

#include "foundation/audio/audio_controller.h"
#include "foundation/kit/y_extensions.h"

namespace Audio {

void BackgroundMusic::Start() {
    AudioController::PlayMusic(Zeth::YExtensions::RandomOne(audioClipsNames), volume);
}

}  // namespace Audio
