#pragma once

#include <vector>

#include "foundation/audio/stream_group.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Audio {

// The groups' source lists, switches and volumes. Source pointers are valid until the end of the
// current call.
class StreamGroupManagement {
  public:
    // The group's pooled sources, or those that Pause paused; made empty on first use.
    [[nodiscard]] static std::vector<engine::AudioSource*> GetStreamContainer(StreamGroup group,
                                                                              bool paused = false);
    // The music switch for a music-like group, the sounds switch for the others.
    [[nodiscard]] static bool IsGroupEnabled(StreamGroup group);
    // The setting volume s of the group's kind: s × volume for a volume of 0 or more, else s × the
    // group's default volume (s when it has none). Sounds at 0.5: -1 gives 0.4 in FX, 1 gives 0.5.
    [[nodiscard]] static float GetStreamsVolume(StreamGroup group, float volume);
    // Every source of the group at GetStreamsVolume(group, volume); the factor stays theirs.
    static void SetStreamsVolume(float volume, StreamGroup group);
    // Every source of the group again at the setting volume × its own factor.
    static void RefreshStreamsVolume(StreamGroup group);
    // Makes `volume` the group's default factor and puts every source of the group at it.
    static void SetGroupVolume(float volume, StreamGroup group);
    // Pause: the sources playing now join the paused list and the list is paused. Resume: the list
    // plays on and is emptied.
    static void PauseStreams(bool pause, StreamGroup group);
    // Stops every source of the group and takes their clips away; they stay in the pool.
    static void ReleaseOwnSources(StreamGroup group);
    static void ReleaseSources(StreamGroup group);
    static void GetPlayingSources(StreamGroup group, std::vector<engine::AudioSource*>& playing);
    // s left of the longest clip playing once (not looping) in the group; 0 when none does.
    [[nodiscard]] static float GetSoundsEndTime(StreamGroup group);
};

}  // namespace Audio
