/*
 * Keeps the audio core's shared lists, one set per world, made on first use. The list getters
 * first remove destroyed sources or ended sequences, so callers can use the entries without a null
 * check. Calling a getter again while looping over the same list may shift its elements.
 */
#include "foundation/audio/detail/audio_state.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Audio::detail {

AudioState& AudioState::Current() {
    engine::World& world = engine::World::Current();
    if (auto* state = world.GetSystem<AudioState>()) {
        return *state;
    }
    return world.AddSystem<AudioState>();
}

std::vector<StreamEntry>& AudioState::Streams(StreamGroup group) {
    std::vector<StreamEntry>& list = streams[group];
    std::erase_if(list, [](const StreamEntry& entry) { return entry.source.Get() == nullptr; });
    return list;
}

std::vector<engine::Ref<engine::AudioSource>>& AudioState::PausedStreams(StreamGroup group) {
    std::vector<engine::Ref<engine::AudioSource>>& list = pausedStreams[group];
    std::erase_if(list,
                  [](const engine::Ref<engine::AudioSource>& source) { return source.Get() == nullptr; });
    return list;
}

std::vector<engine::Sequence>& AudioState::Tweens(StreamGroup group, bool paused) {
    std::vector<engine::Sequence>& list = paused ? pausedTweens[group] : tweens[group];
    // Sequences that have ended are dropped here, even if they did not remove themselves.
    std::erase_if(list, [](const engine::Sequence& sequence) { return !sequence.IsActive(); });
    return list;
}

std::vector<engine::Ref<engine::AudioSource>>& AudioState::LockedStreams() {
    std::erase_if(lockedStreams,
                  [](const engine::Ref<engine::AudioSource>& source) { return source.Get() == nullptr; });
    return lockedStreams;
}

// Searches every group by object id. The pointer leads into a vector, so use it before a source is
// added or removed.
StreamEntry* AudioState::FindEntry(const engine::AudioSource& source) {
    const engine::ObjectId id = source.objectId();
    for (auto& [group, list] : streams) {
        for (StreamEntry& entry : list) {
            if (entry.source.id() == id) {
                return &entry;
            }
        }
    }
    return nullptr;
}

}  // namespace Audio::detail
