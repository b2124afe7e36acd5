/*
 * Works out the volumes of each group's sources and pauses, resumes, stops and times them, using
 * the lists in the world's AudioState. Volume changes walk the pool entries themselves, because
 * each source's own factor is stored there; the other operations take a list of pointers from
 * GetStreamContainer. A pause fills the paused list, and that list is what the matching resume
 * plays and then empties.
 */
#include "foundation/audio/stream_group_management.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/audio_settings.h"
#include "foundation/audio/audio_source_management.h"
#include "foundation/audio/detail/audio_state.h"

namespace Audio {

// Builds a new vector, so changing it leaves the pool alone. The state drops dead sources as it
// hands out a list, which is why the pointers need no null test.
std::vector<engine::AudioSource*> StreamGroupManagement::GetStreamContainer(StreamGroup group, bool paused) {
    detail::AudioState& state = detail::AudioState::Current();
    std::vector<engine::AudioSource*> sources;
    if (paused) {
        for (const engine::Ref<engine::AudioSource>& source : state.PausedStreams(group)) {
            sources.push_back(source.Get());
        }
    } else {
        for (const detail::StreamEntry& entry : state.Streams(group)) {
            sources.push_back(entry.source.Get());
        }
    }
    return sources;
}

// Uses the same IsMusicLike test as GetStreamsVolume, so a group's switch and volume come from the
// same kind of setting.
bool StreamGroupManagement::IsGroupEnabled(StreamGroup group) {
    return AudioController::IsMusicLike(group) ? AudioSettings::IsMusicEnabled()
                                               : AudioSettings::IsSoundsEnabled();
}

float StreamGroupManagement::GetStreamsVolume(StreamGroup group, float volume) {
    const float setting =
        AudioController::IsMusicLike(group) ? AudioSettings::GetMusicVol() : AudioSettings::GetSoundsVol();
    // A factor of 0 is a real volume, silence; only a negative one asks for the default.
    if (volume >= 0.0f) {
        return setting * volume;
    }
    const auto& defaults = detail::AudioState::Current().groupVolume;
    if (auto it = defaults.find(group); it != defaults.end()) {
        return setting * it->second;
    }
    return setting;
}

void StreamGroupManagement::SetStreamsVolume(float volume, StreamGroup group) {
    for (detail::StreamEntry& entry : detail::AudioState::Current().Streams(group)) {
        // The factor is kept without the setting in it, so RefreshStreamsVolume can start afresh:
        // factor 0.8 sounds at 0.4 under a setting of 0.5 and at 0.8 once the setting is 1.
        entry.factor = volume;
        entry.source->SetVolume(GetStreamsVolume(group, volume));
    }
}

void StreamGroupManagement::RefreshStreamsVolume(StreamGroup group) {
    for (detail::StreamEntry& entry : detail::AudioState::Current().Streams(group)) {
        // An entry whose factor is negative follows the group's current default here.
        entry.source->SetVolume(GetStreamsVolume(group, entry.factor));
    }
}

void StreamGroupManagement::SetGroupVolume(float volume, StreamGroup group) {
    // Sources played later with a negative factor pick up this default; those already pooled get
    // the value as their own factor below.
    detail::AudioState::Current().groupVolume[group] = volume;
    SetStreamsVolume(volume, group);
}

void StreamGroupManagement::PauseStreams(bool pause, StreamGroup group) {
    auto& paused = detail::AudioState::Current().PausedStreams(group);
    if (pause) {
        // Only sources playing at this moment join, so a resume does not start one that had
        // already ended.
        std::vector<engine::AudioSource*> playing;
        GetPlayingSources(group, playing);
        for (engine::AudioSource* source : playing) {
            // A second pause before a resume finds them paused already; they resume once.
            if (std::ranges::find(paused, engine::Ref<engine::AudioSource>(source)) == paused.end()) {
                paused.emplace_back(source);
            }
        }
    }
    // Read after the additions, so the list holds both the new sources and those of earlier
    // pauses.
    const std::vector<engine::AudioSource*> listed = GetStreamContainer(group, true);
    AudioSourceManagement::PauseStreams(listed, pause);
    if (!pause) {
        paused.clear();
    }
}

void StreamGroupManagement::ReleaseOwnSources(StreamGroup group) {
    AudioSourceManagement::StopStreams(GetStreamContainer(group));
}

void StreamGroupManagement::ReleaseSources(StreamGroup group) {
    ReleaseOwnSources(group);
}

void StreamGroupManagement::GetPlayingSources(StreamGroup group, std::vector<engine::AudioSource*>& playing) {
    AudioSourceManagement::GetPlayingStreams(GetStreamContainer(group), playing);
}

float StreamGroupManagement::GetSoundsEndTime(StreamGroup group) {
    float longest = 0.0f;
    for (engine::AudioSource* source : GetStreamContainer(group)) {
        // A looping source has no end to wait for. With 2 s left of one clip and 0.5 s of another,
        // the result is 2.
        if (source->clip() != nullptr && AudioController::IsPlaying(*source) && !source->loop()) {
            longest = std::max(longest, source->clip()->length() - source->time());
        }
    }
    return longest;
}

}  // namespace Audio
