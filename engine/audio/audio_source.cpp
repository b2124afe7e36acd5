/*
 * Ties a component to at most one voice of the current backend. Play starts the voice and stores
 * its id with the backend's generation; the other calls reach it through VoiceBackend, which gives
 * null once either no longer holds. Settings and the start time live in the source, so they can be
 * changed with no voice and are handed over by the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

float Clamped(float value, float low, float high) {
    // Non-finite values go to the low end, even positive infinity: as a volume it gives 0, not 1.
    // std::clamp alone would let NaN through.
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

}  // namespace

AudioBackend* AudioSource::VoiceBackend() const {
    if (voice_ == 0) {
        return nullptr;
    }
    AudioSystem& system = AudioSystem::Current();
    // An id means something only to the backend that issued it. A new backend may count from 1
    // again, so an old id could otherwise steer another source's voice.
    return system.backendGeneration() == voiceGeneration_ ? &system.backend() : nullptr;
}

void AudioSource::EndVoice() {
    if (AudioBackend* backend = VoiceBackend()) {
        backend->Stop(voice_);
    }
    // Cleared even when the backend has been replaced and there was nothing to stop.
    voice_ = 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    EndVoice();
    // A start time was clamped to the old clip's length and may lie beyond the new one's end.
    startTime_ = 0.0f;
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source on '" + name() + "'");
        return;
    }
    if (!clip_) {
        Log::Warning("Audio source on '" + name() + "' has no clip to play");
        return;
    }
    // Must come before voice_ is overwritten, or the old voice would play on with no id left to
    // stop it.
    EndVoice();
    AudioSystem& system = AudioSystem::Current();
    voice_ = system.backend().Play(clip_, settings_, startTime_);
    voiceGeneration_ = system.backendGeneration();
    // Used up by this Play; the next one starts at 0 unless SetTime is called again.
    startTime_ = 0.0f;
}

void AudioSource::Stop() {
    EndVoice();
    startTime_ = 0.0f;
}

void AudioSource::Pause() {
    if (AudioBackend* backend = VoiceBackend()) {
        backend->SetPaused(voice_, true);
    }
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = VoiceBackend()) {
        backend->SetPaused(voice_, false);
    }
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = VoiceBackend();
    if (backend == nullptr) {
        return false;
    }
    // The id stays set after a clip runs out, so only the backend can tell whether it still
    // sounds.
    const VoiceState state = backend->State(voice_);
    return state.active && !state.paused;
}

float AudioSource::time() const {
    const AudioBackend* backend = VoiceBackend();
    if (backend == nullptr) {
        return startTime_;
    }
    const VoiceState state = backend->State(voice_);
    return state.active ? state.position : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the range shrinks to 0..0, so any time becomes 0.
    const float length = clip_ ? clip_->length() : 0.0f;
    seconds = Clamped(seconds, 0.0f, length);
    AudioBackend* backend = VoiceBackend();
    if (backend != nullptr && backend->State(voice_).active) {
        backend->Seek(voice_, seconds);
    } else {
        startTime_ = seconds;
    }
}

void AudioSource::ApplySettings() {
    if (AudioBackend* backend = VoiceBackend()) {
        backend->Apply(voice_, settings_);
    }
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = Clamped(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = Clamped(pitch, 0.0f, 3.0f);
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    ApplySettings();
}

void AudioSource::OnEnable() {
    // Checking the clip here keeps a source without one from logging Play's warning each time it
    // is enabled.
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
