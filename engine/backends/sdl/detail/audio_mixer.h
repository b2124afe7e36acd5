#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine::detail {

// A clip's samples: interleaved stereo floats at the mixer's rate.
using StereoSamples = std::shared_ptr<const std::vector<float>>;

// Mixes voices of clips into stereo frames: each at its volume (none when muted), faster or slower by
// its pitch, wrapping round when it loops and silent once a clip that does not loop has run out.
// Which voices still play is the caller's business: it stops them.
class AudioMixer {
  public:
    using VoiceId = AudioBackend::VoiceId;

    explicit AudioMixer(int rate) : rate_(rate) {}

    [[nodiscard]] int rate() const { return rate_; }
    void Start(VoiceId voice, StereoSamples samples, const VoiceSettings& settings, float startTime);
    void Stop(VoiceId voice) { voices_.erase(voice); }
    void SetPaused(VoiceId voice, bool paused);
    void Apply(VoiceId voice, const VoiceSettings& settings);
    void Seek(VoiceId voice, float time);
    [[nodiscard]] bool Has(VoiceId voice) const { return voices_.contains(voice); }
    [[nodiscard]] size_t count() const { return voices_.size(); }
    // Stops every voice for which `ended(voice)` holds.
    template <class F>
    void StopWhere(F&& ended) {
        std::erase_if(voices_, [&](const auto& entry) { return ended(entry.first); });
    }

    // Fills `out` (two floats a frame) with the voices' sum, clamped to -1..1, and moves them on.
    void Mix(std::span<float> out);

  private:
    struct Voice {
        StereoSamples samples;
        VoiceSettings settings;
        double cursor = 0.0;  // frames into the samples
        bool paused = false;
    };

    int rate_;
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine::detail
