/*
 * Adds the playing voices up into one stereo buffer. Start creates or replaces a voice's entry in
 * `voices_`, and the other control calls edit that entry or do nothing for an unknown id. Mix then
 * reads the entries and moves each cursor on by the pitch. A voice that has run out stays in the
 * map, adding nothing, until it is stopped.
 */
#include "engine/backends/sdl/detail/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

void AudioMixer::Start(VoiceId voice, StereoSamples samples, const VoiceSettings& settings, float startTime) {
    // Null samples never enter the map, so Seek and Mix can dereference them unchecked. A voice
    // already running under this id is left as it was.
    if (!samples) {
        return;
    }
    Voice& v = voices_[voice];
    v.samples = std::move(samples);
    v.settings = settings;
    v.paused = false;
    // Comes after the samples are set, because Seek clamps against their length.
    Seek(voice, startTime);
}

void AudioMixer::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = paused;
    }
}

void AudioMixer::Apply(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.settings = settings;
    }
}

void AudioMixer::Seek(VoiceId voice, float time) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        const double frames = static_cast<double>(it->second.samples->size() / 2);
        // At a rate of 48000, 0.5 seconds is frame 24000. A time past the end lands on the length
        // itself, which Mix takes as run out, or wraps when looping.
        it->second.cursor = std::clamp(static_cast<double>(time) * rate_, 0.0, frames);
    }
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const size_t frames = out.size() / 2;
    for (auto& [id, voice] : voices_) {
        const std::vector<float>& s = *voice.samples;
        const size_t length = s.size() / 2;
        const float gain = voice.settings.mute ? 0.0f : voice.settings.volume;
        const double step = voice.settings.pitch;
        // A muted voice is not skipped: its cursor moves on at zero gain, so unmuting picks it up
        // further along. Skipping empty clips also keeps a zero length out of fmod below.
        if (voice.paused || length == 0 || step <= 0.0) {
            continue;
        }
        for (size_t f = 0; f < frames; ++f) {
            if (voice.cursor >= static_cast<double>(length)) {
                if (!voice.settings.loop) {
                    break;
                }
                // The overshoot is kept, so the loop stays in step: with 100 frames, a cursor of
                // 101.5 becomes 1.5.
                voice.cursor = std::fmod(voice.cursor, static_cast<double>(length));
            }
            // Between two frames of the clip when the pitch is not 1; the last one leads back to the
            // first when looping, else to silence.
            const auto at = static_cast<size_t>(voice.cursor);
            const auto t = static_cast<float>(voice.cursor - static_cast<double>(at));
            const size_t next = at + 1 < length ? at + 1 : (voice.settings.loop ? 0 : length);
            for (size_t c = 0; c < 2; ++c) {
                const float a = s[at * 2 + c];
                const float b = next < length ? s[next * 2 + c] : 0.0f;
                out[f * 2 + c] += gain * (a + (b - a) * t);
            }
            voice.cursor += step;
        }
    }
    // Clamped only once all voices are in, so loud voices of opposite sign can still cancel out.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace engine::detail
