#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/tween/tween.h"
#include "foundation/audio/stream_group.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Audio {

// The game's sound interface. Callers name a clip (any case) and a group; the core finds the clip
// among those loaded at start (LanguageAudio), takes a pooled source of the group, applies the
// player's switch and volume and plays it. A volume is a factor; a negative one stands for the
// group's default (FX 0.8, Voice 1, Music 0.8); an effect played without one sounds at volume 1, as
// every caller of the game plays it. Each play returns the clip's length in s, 0 when
// nothing played. Voice and Music reuse one source each; FX grows its pool as effects overlap.
// Clip sequences and cross-fades run on unscaled time, as sound does.
//
// An AudioCoreInit must have run in this run of the game for the clips to be found.
class AudioController {
  public:
    // The prefix of a pause entry in a clip sequence: "||0.5" waits half a second.
    static constexpr std::string_view PAUSE = "||";

    // --- Playing
    static float PlaySound(std::string_view clipName, StreamGroup group, float volume = 1.0f,
                           bool loop = false, float pitch = 1.0f);
    // Also hands back the source it played on (null when nothing played).
    static float PlaySound(std::string_view clipName, StreamGroup group, float volume, bool loop, float pitch,
                           engine::Ref<engine::AudioSource>& source);
    // A clip already at hand: no lookup.
    static float PlaySound(const engine::AudioClipPtr& clip, StreamGroup group, float volume = 1.0f,
                           bool loop = false, float pitch = 1.0f);
    static float PlaySound(const engine::AudioClipPtr& clip, StreamGroup group, float volume, bool loop,
                           float pitch, engine::Ref<engine::AudioSource>& source);
    // The clips one after the other on one reserved source of the group, `interval` s apart; an
    // entry "||" + seconds is a pause. Every clip plays at the group's default volume (`volume`
    // plays no part). The total length in s, not counting the last interval.
    static float PlaySound(const std::vector<std::string>& clipNames, float interval, StreamGroup group,
                           float volume);
    // Also hands back the sequence and the reserved source.
    static float PlaySound(const std::vector<std::string>& clipNames, float interval, StreamGroup group,
                           float volume, engine::Sequence& sequence,
                           engine::Ref<engine::AudioSource>& source);
    // Looping, on the one Music source: replaces whatever music plays.
    static float PlayMusic(std::string_view clipName, float volume = -1.0f);
    static float PlayVoice(std::string_view clipName, float volume = -1.0f, bool loop = false,
                           float pitch = 1.0f);
    // Fades the source (the Music source when none is given) out over `duration` s, swaps in the
    // clip and fades back to the volume it had.
    static void CrossFadeMusic(std::string_view clipName, float duration,
                               engine::AudioSource* source = nullptr);

    // --- Finding and stopping by the clip's own name (case counts here)
    static void StopSound(std::string_view clipName);
    static void StopSound(std::string_view clipName, StreamGroup group);
    // Valid until the end of the current call.
    [[nodiscard]] static std::vector<engine::AudioSource*> GetStreams(std::string_view clipName);
    [[nodiscard]] static std::vector<engine::AudioSource*> GetStreams(std::string_view clipName,
                                                                      StreamGroup group);
    [[nodiscard]] static bool IsSoundPlaying(std::string_view clipName);
    [[nodiscard]] static bool IsSoundPlaying(std::string_view clipName, StreamGroup group);
    // Playing, or paused mid-clip.
    [[nodiscard]] static bool IsPlaying(const engine::AudioSource& source);

    // --- Switches and volumes of the sources that exist (later plays read the settings)
    static void EnableSounds(bool on);
    static void EnableMusic(bool on);
    static void EnableStreams(bool on, bool music);
    // Puts the sources of the sounds (or music) groups at the setting × `volume`.
    static void SetSoundsVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetStreamsVolume(float volume, bool music);
    // Puts the sources of the sounds (or music) groups at the setting × their own factors.
    static void RefreshStreamsVolume(bool music);

    // --- Whole core
    // Pauses (or resumes) every group's sources and sequences, then raises OnPause.
    static void Pause(bool pause);
    // Kills every sequence, stops every source (the Music ones spared when `keepMusic`) and frees
    // every reserved source.
    static void Release(bool keepMusic);
    // Makes `parent` the carrier of the sources (a new "AudioSources" object kept across scene
    // loads when null) and takes one source of each group.
    static void InitStreams(engine::GameObject* parent = nullptr);
    [[nodiscard]] static bool IsLocked(const engine::AudioSource& source);
    [[nodiscard]] static bool IsPaused(const engine::AudioSource& source, StreamGroup group);

    // --- Group rules
    [[nodiscard]] static std::span<const StreamGroup> AvailableGroups() { return kAllStreamGroups; }
    [[nodiscard]] static bool IsSingleStream(StreamGroup group);
    [[nodiscard]] static bool IsMusicLike(StreamGroup group);

    // After Pause: true when pausing, false when resuming.
    [[nodiscard]] static engine::EventView<bool> OnPause() { return onPause().View(); }

  private:
    static engine::Event<bool>& onPause();
};

}  // namespace Audio
