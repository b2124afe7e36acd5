#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/audio/stream_group.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Audio {

// Single pooled sources: taking a free one of a group, playing a clip on it, locking, stopping,
// muting and pausing lists of them. Source pointers are valid until the end of the current call.
class AudioSourceManagement {
  public:
    // A source of the group that may play now: the first unlocked one that is free (for a
    // single-stream group: the first unlocked one, even while it plays), else a new one (not for
    // a single-stream group that has sources). Null, with an error logged, when every source of a
    // single-stream group is locked.
    [[nodiscard]] static engine::AudioSource* GetStream(StreamGroup group);
    // A new source on the carrier (made first, kept across scene loads, when there is none); it
    // belongs to no group until the caller adds it.
    [[nodiscard]] static engine::AudioSource* CreateStream();
    // Plays the clip on the source with the group's switch and volume; the clip's length in s, 0
    // when there is no source or no clip.
    static float SetAndPlayStream(engine::AudioSource* source, const engine::AudioClipPtr& clip,
                                  StreamGroup group, float volume, bool loop, float pitch);
    // Reserves the source for a clip sequence (no other play takes it) or frees it.
    static void LockStream(engine::AudioSource& source, bool lock);

    // --- Lists of sources
    // Those whose clip's own name is exactly `name` (case counts), appended to `found`.
    static void GetStreams(std::string_view name, std::span<engine::AudioSource* const> sources,
                           std::vector<engine::AudioSource*>& found);
    static void StopStreams(std::span<engine::AudioSource* const> sources);
    // Stops the source and takes its clip away.
    static void StopStream(engine::AudioSource& source);
    // Mutes the sources when off, unmutes them when on.
    static void EnableStreams(std::span<engine::AudioSource* const> sources, bool on);
    // Those playing or paused mid-clip, appended to `playing`.
    static void GetPlayingStreams(std::span<engine::AudioSource* const> sources,
                                  std::vector<engine::AudioSource*>& playing);
    static void PauseStreams(std::span<engine::AudioSource* const> sources, bool pause);
    static void PauseStream(engine::AudioSource& source, bool pause);
    static void SetVolume(std::span<engine::AudioSource* const> sources, float volume);
};

}  // namespace Audio
