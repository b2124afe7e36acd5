/*
 * Keeps a table of voices whose positions move only in Advance and Seek. A voice is in the table
 * exactly as long as it is active, so Stop or running out erases it, and calls with an unknown id
 * do nothing.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioBackend::VoiceId SilentAudioBackend::Play(const AudioClipPtr& clip, const VoiceSettings& settings,
                                               float startTime) {
    if (!clip) {
        return 0;
    }
    // Incremented before use, so the first id is 1 and 0 stays free for no voice.
    const VoiceId id = ++lastId_;
    voices_[id] = Voice{clip, settings, std::clamp<double>(startTime, 0.0, clip->length()), false};
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = paused;
    }
}

void SilentAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.settings = settings;
    }
}

void SilentAudioBackend::Seek(VoiceId voice, float time) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.position = std::clamp<double>(time, 0.0, it->second.clip->length());
    }
}

VoiceState SilentAudioBackend::State(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return {};
    }
    return {true, it->second.paused, static_cast<float>(it->second.position)};
}

void SilentAudioBackend::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.paused) {
            const double length = voice.clip->length();
            // Pitch scales the step: 0.5 s at pitch 2 moves 1 s, and pitch 0 leaves the position
            // alone.
            voice.position += seconds * voice.settings.pitch;
            if (voice.position >= length) {
                // A looping clip of length 0 ends too, since fmod by 0 would give NaN.
                if (!voice.settings.loop || length <= 0.0) {
                    it = voices_.erase(it);
                    continue;
                }
                // Keeps the overshoot: 2.4 s into a 2 s clip becomes 0.4 s, even after several
                // laps.
                voice.position = std::fmod(voice.position, length);
            }
        }
        ++it;
    }
}

}  // namespace engine
