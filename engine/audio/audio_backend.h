#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

// How a voice sounds; the audio source's settings, already clamped.
struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // speed factor, 0..3
    bool loop = false;
    bool mute = false;
};

// What a voice is doing now.
struct VoiceState {
    bool active = false;  // playing or paused; false once stopped or a non-looping clip has run out
    bool paused = false;
    float position = 0.0f;  // s into the clip
};

// Plays clips as voices. The silent backend only keeps time; a device backend mixes the samples.
// Voice ids are never reused, so an id whose voice has ended reads as inactive.
class AudioBackend {
  public:
    using VoiceId = std::uint64_t;  // 0: no voice

    virtual ~AudioBackend() = default;

    // Starts the clip at `startTime` seconds. A null clip gives no voice (0).
    [[nodiscard]] virtual VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings,
                                       float startTime) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, float time) = 0;
    [[nodiscard]] virtual VoiceState State(VoiceId voice) const = 0;
    // Once a frame with the frame's real (unscaled) time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace engine
