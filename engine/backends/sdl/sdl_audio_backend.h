#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/silent_audio_backend.h"

namespace engine {

namespace detail {
class AudioMixer;
}

// Plays clips on the system's sound device through SDL2. The voices keep the game's time exactly as
// the silent backend does (a voice ends when its clip has run out on the game's clock), and their
// samples, read from the clip's WAV file the first time it plays, are mixed on the game's thread a
// little ahead of the device. Clips without samples (lengths only) play as silence.
class SdlAudioBackend final : public AudioBackend {
  public:
    static constexpr int kRate = 48000;           // frames per second mixed
    static constexpr double kLeadSeconds = 0.08;  // how far ahead of the device the mix runs

    // Null, with SDL's reason in `error`, when there is no sound device.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> Create(std::string* error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    [[nodiscard]] VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings,
                               float startTime) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, float time) override;
    [[nodiscard]] VoiceState State(VoiceId voice) const override;
    void Advance(double seconds) override;

    // Voices whose samples are being mixed (the others are silent).
    [[nodiscard]] size_t soundingVoices() const;
    // Frames mixed and handed to the device since it opened.
    [[nodiscard]] std::uint64_t framesMixed() const { return framesMixed_; }

  private:
    explicit SdlAudioBackend(std::uint32_t device);
    // The clip's samples at the mixer's rate, read and converted the first time; null (logged once) when
    // its file cannot be read.
    [[nodiscard]] std::shared_ptr<const std::vector<float>> SamplesOf(const AudioClip& clip);

    std::uint32_t device_;
    SilentAudioBackend time_;
    std::unique_ptr<detail::AudioMixer> mixer_;
    std::map<std::filesystem::path, std::shared_ptr<const std::vector<float>>> samples_;
    std::vector<float> buffer_;
    std::uint64_t framesMixed_ = 0;
};

}  // namespace engine
