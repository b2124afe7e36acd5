#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "foundation/audio/stream_group.h"

namespace Audio::detail {

// A pooled source and the volume factor it was last played or set with (negative: the group's
// default), so that a change of the player's volume keeps each source's own factor.
struct StreamEntry {
    engine::Ref<engine::AudioSource> source;
    float factor = -1.0f;
};

// Everything the static audio classes keep, one per world (a run of the game): a new world starts
// with an empty pool, unread settings and no clips. Added to the world on first use.
class AudioState final : public engine::EngineSystem {
  public:
    [[nodiscard]] static AudioState& Current();

    // --- The lists with what is gone dropped first (sources destroyed with their carrier,
    // sequences killed). The references last until the list next changes.
    [[nodiscard]] std::vector<StreamEntry>& Streams(StreamGroup group);
    [[nodiscard]] std::vector<engine::Ref<engine::AudioSource>>& PausedStreams(StreamGroup group);
    [[nodiscard]] std::vector<engine::Sequence>& Tweens(StreamGroup group, bool paused);
    [[nodiscard]] std::vector<engine::Ref<engine::AudioSource>>& LockedStreams();
    // The pool entry of the source; null when no group holds it.
    [[nodiscard]] StreamEntry* FindEntry(const engine::AudioSource& source);

    // --- Group rules
    std::map<StreamGroup, float> groupVolume{
        {StreamGroup::FX, 0.8f}, {StreamGroup::Voice, 1.0f}, {StreamGroup::Music, 0.8f}};

    // --- Pool and registries (dead sources are dropped whenever a list is read)
    std::map<StreamGroup, std::vector<StreamEntry>> streams;
    std::map<StreamGroup, std::vector<engine::Ref<engine::AudioSource>>> pausedStreams;
    std::map<StreamGroup, std::vector<engine::Sequence>> tweens;
    std::map<StreamGroup, std::vector<engine::Sequence>> pausedTweens;
    std::vector<engine::Ref<engine::AudioSource>> lockedStreams;
    engine::Ref<engine::GameObject> srcParrent;

    // --- Settings (defaults until the preferences are read)
    bool actual = false;
    bool musicON = true;
    bool soundsON = true;
    float musicVol = 1.0f;
    float soundsVol = 1.0f;
    int currentLang = -1;

    // --- Clips by lower-case name
    std::unordered_map<std::string, engine::AudioClipPtr> nonlanguageSounds;
    std::unordered_map<std::string, engine::AudioClipPtr> languageSounds;
};

}  // namespace Audio::detail
