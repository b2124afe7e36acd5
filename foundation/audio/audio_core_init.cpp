/*
 * Starts the audio core in a fixed order: settings, then one source per group on this object, then
 * clips.
 */
#include "foundation/audio/audio_core_init.h"

#include "foundation/audio/audio_controller.h"
#include "foundation/audio/audio_settings.h"
#include "foundation/audio/language_audio.h"

namespace Audio {

void AudioCoreInit::Awake() {
    AudioSettings::UpdateSettings();
    AudioController::InitStreams(&gameObject());
    LanguageAudio::Init();
}

}  // namespace Audio
