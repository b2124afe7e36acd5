/*
 * Holds the player's audio choices in AudioState and mirrors them in the preferences. Getters and
 * setters both go through ReadState, which loads the stored values on first use. A setter changes
 * the state, then the existing sources, then the preferences, and saves last. If saving fails, the
 * new value still holds in memory and on the sources.
 */
#include "foundation/audio/audio_settings.h"

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/detail/audio_state.h"

namespace Audio {
namespace {

// Setters need this read as well: a value set before the first read would be overwritten when that
// read came.
detail::AudioState& ReadState() {
    AudioSettings::UpdateSettings();
    return detail::AudioState::Current();
}

bool SaveOrLog() {
    if (AudioSettings::SaveSettings()) {
        return true;
    }
    engine::Log::Error("The audio settings could not be saved");
    return false;
}

}  // namespace

void AudioSettings::UpdateSettings() {
    detail::AudioState& state = detail::AudioState::Current();
    if (state.actual) {
        return;
    }
    // Only a stored 1 means on; 0 or any other number reads as off.
    state.musicON = engine::Preferences::GetInt("music_on", 1) == 1;
    state.soundsON = engine::Preferences::GetInt("sounds_on", 1) == 1;
    state.musicVol = engine::Preferences::GetFloat("music_vol", 1.0f);
    state.soundsVol = engine::Preferences::GetFloat("sounds_vol", 1.0f);
    state.currentLang = engine::Preferences::GetInt("CurrentLanguage", -1);
    state.actual = true;
}

bool AudioSettings::IsMusicEnabled() {
    return ReadState().musicON;
}
bool AudioSettings::IsSoundsEnabled() {
    return ReadState().soundsON;
}
float AudioSettings::GetMusicVol() {
    return ReadState().musicVol;
}
float AudioSettings::GetSoundsVol() {
    return ReadState().soundsVol;
}
int AudioSettings::GetCurrentLang() {
    return ReadState().currentLang;
}

bool AudioSettings::EnableMusic(bool on) {
    // The state changes before the sources do, so a play started from now on reads the new switch.
    ReadState().musicON = on;
    AudioController::EnableMusic(on);
    engine::Preferences::SetInt("music_on", on ? 1 : 0);
    return SaveOrLog();
}

bool AudioSettings::EnableSounds(bool on) {
    ReadState().soundsON = on;
    AudioController::EnableSounds(on);
    engine::Preferences::SetInt("sounds_on", on ? 1 : 0);
    return SaveOrLog();
}

// The sources keep their own factors: a slider at 0.5 puts music played at 0.9 at 0.45.
bool AudioSettings::SetMusicVol(float value) {
    ReadState().musicVol = value;
    // Needs the new value in the state already, since refreshing multiplies the setting by each
    // source's factor.
    AudioController::RefreshStreamsVolume(true);
    engine::Preferences::SetFloat("music_vol", value);
    return SaveOrLog();
}

bool AudioSettings::SetSoundsVol(float value) {
    ReadState().soundsVol = value;
    AudioController::RefreshStreamsVolume(false);
    engine::Preferences::SetFloat("sounds_vol", value);
    return SaveOrLog();
}

bool AudioSettings::SetCurrentLang(int value) {
    // Only the number is stored; no source is touched.
    ReadState().currentLang = value;
    engine::Preferences::SetInt("CurrentLanguage", value);
    return SaveOrLog();
}

bool AudioSettings::SaveSettings() {
    return engine::Preferences::Save();
}

}  // namespace Audio
