#pragma once

#include <cstdint>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine {

// Plays one clip at a time through the world's audio backend, for as long as the component lives.
// Sound runs on real time: time scale 0 does not stop it.
//
// Playing needs a clip and the source enabled on an active object; otherwise a warning is
// logged and nothing plays. Disabling the source or its object stops it.
class AudioSource final : public Component {
  public:
    // --- Clip
    [[nodiscard]] const AudioClipPtr& clip() const { return clip_; }
    // Stops what the source was playing.
    void SetClip(AudioClipPtr clip);

    // --- Playback
    // From the start (or from the time set while stopped); restarts a playing or paused clip.
    void Play();
    // Ends playback; time goes back to 0.
    void Stop();
    // Holds playback where it is: not playing, time kept, until UnPause.
    void Pause();
    void UnPause();
    // Sounding now: false when stopped, paused or once a non-looping clip has run out.
    [[nodiscard]] bool isPlaying() const;
    // s into the clip; 0 once stopped or run out, kept while paused.
    [[nodiscard]] float time() const;
    // Seeks a playing or paused clip; while stopped, where the next Play starts. Clamped to the clip.
    void SetTime(float seconds);

    // --- Settings (apply at once to what plays)
    [[nodiscard]] bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    [[nodiscard]] float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    [[nodiscard]] float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // clamped to 0..3; 0 holds the clip still
    [[nodiscard]] bool mute() const { return settings_.mute; }
    void SetMute(bool mute);  // a muted source plays on silently
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The backend when the voice still belongs to it; null when there is no live voice.
    [[nodiscard]] AudioBackend* VoiceBackend() const;
    void EndVoice();
    void ApplySettings();

    AudioClipPtr clip_;
    VoiceSettings settings_;   // volume 1, pitch 1, no loop, not muted
    bool playOnAwake_ = true;  // plays its clip whenever it is enabled
    float startTime_ = 0.0f;   // s; where the next Play starts
    AudioBackend::VoiceId voice_ = 0;
    std::uint32_t voiceGeneration_ = 0;
};

}  // namespace engine
