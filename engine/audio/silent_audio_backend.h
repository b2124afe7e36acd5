#pragma once

#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing and keeps each voice's time from its clip's length and pitch: a non-looping voice
// ends when its clip has run out, a looping one wraps around. Used headless and in tests.
class SilentAudioBackend final : public AudioBackend {
  public:
    [[nodiscard]] VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings,
                               float startTime) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, float time) override;
    [[nodiscard]] VoiceState State(VoiceId voice) const override;
    void Advance(double seconds) override;

    // Voices playing or paused.
    [[nodiscard]] size_t voiceCount() const { return voices_.size(); }

  private:
    struct Voice {
        AudioClipPtr clip;
        VoiceSettings settings;
        double position = 0.0;  // s
        bool paused = false;
    };

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace engine
