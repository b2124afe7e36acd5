/*
 * Manages pooled sources one at a time and in lists. A play first calls GetStream for a source,
 * which may create one and enter it in the group's list, and then SetAndPlayStream, which sets it
 * up and remembers its volume factor. AudioState holds the pool and the locks, while
 * AudioController supplies the group rules and the carrier object.
 */
#include "foundation/audio/audio_source_management.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/detail/audio_state.h"
#include "foundation/audio/stream_group_management.h"

namespace Audio {

engine::AudioSource* AudioSourceManagement::GetStream(StreamGroup group) {
    detail::AudioState& state = detail::AudioState::Current();
    const bool single = AudioController::IsSingleStream(group);
    for (const detail::StreamEntry& entry : state.Streams(group)) {
        // Not null: Streams drops the entries of destroyed sources before it returns the list.
        engine::AudioSource* source = entry.source.Get();
        if (AudioController::IsLocked(*source)) {
            continue;
        }
        // With two effects sounding, a third finds no free FX source and gets a new one below; a
        // second voice line gets the Voice source at once, playing or not.
        if (single || (!AudioController::IsPlaying(*source) && !AudioController::IsPaused(*source, group))) {
            return source;
        }
    }
    if (!single || state.Streams(group).empty()) {
        engine::AudioSource* source = CreateStream();
        // The list is fetched again after CreateStream, which may itself have filled it through
        // InitStreams. The factor -1 stands for the group's default until the first play.
        state.Streams(group).push_back({source, -1.0f});
        return source;
    }
    // Reached only when a single-stream group has sources and all are locked, as during a clip
    // sequence on Voice.
    engine::Log::Error("Couldn't play sound on group " + std::string(StreamGroupName(group)) +
                       " (is_single = " + (single ? "True" : "False") +
                       "), but streams were locked or paused");
    return nullptr;
}

engine::AudioSource* AudioSourceManagement::CreateStream() {
    detail::AudioState& state = detail::AudioState::Current();
    // InitStreams sets the carrier before it asks for sources, so the nested calls to this method
    // do not come back here.
    if (state.srcParrent.Get() == nullptr) {
        AudioController::InitStreams(nullptr);
    }
    auto* source = state.srcParrent->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

float AudioSourceManagement::SetAndPlayStream(engine::AudioSource* source, const engine::AudioClipPtr& clip,
                                              StreamGroup group, float volume, bool loop, float pitch) {
    if (source == nullptr || clip == nullptr) {
        return 0.0f;
    }
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPitch(pitch);
    // A switched-off group still plays, but muted, so the caller gets the clip's length and its
    // timing holds.
    source->SetMute(!StreamGroupManagement::IsGroupEnabled(group));
    source->SetVolume(StreamGroupManagement::GetStreamsVolume(group, volume));
    if (detail::StreamEntry* entry = detail::AudioState::Current().FindEntry(*source)) {
        // Keeps the factor as given, not the resulting volume, so a later change of the setting
        // can be worked out afresh. Sources outside the pool have no entry and are skipped.
        entry->factor = volume;
    }
    source->Play();
    return clip->length();
}

void AudioSourceManagement::LockStream(engine::AudioSource& source, bool lock) {
    auto& locked = detail::AudioState::Current().LockedStreams();
    const engine::Ref<engine::AudioSource> ref(&source);
    // Removed first in both cases, so a source is listed at most once and a single unlock frees it
    // however often it was locked.
    std::erase(locked, ref);
    if (lock) {
        locked.push_back(ref);
    }
}

void AudioSourceManagement::GetStreams(std::string_view name, std::span<engine::AudioSource* const> sources,
                                       std::vector<engine::AudioSource*>& found) {
    for (engine::AudioSource* source : sources) {
        if (source->clip() != nullptr && source->clip()->name() == name) {
            found.push_back(source);
        }
    }
}

void AudioSourceManagement::StopStreams(std::span<engine::AudioSource* const> sources) {
    for (engine::AudioSource* source : sources) {
        StopStream(*source);
    }
}

void AudioSourceManagement::StopStream(engine::AudioSource& source) {
    source.Stop();
    // Without a clip the source no longer turns up in searches by name.
    source.SetClip(nullptr);
}

void AudioSourceManagement::EnableStreams(std::span<engine::AudioSource* const> sources, bool on) {
    for (engine::AudioSource* source : sources) {
        source->SetMute(!on);
    }
}

void AudioSourceManagement::GetPlayingStreams(std::span<engine::AudioSource* const> sources,
                                              std::vector<engine::AudioSource*>& playing) {
    for (engine::AudioSource* source : sources) {
        if (AudioController::IsPlaying(*source)) {
            playing.push_back(source);
        }
    }
}

void AudioSourceManagement::PauseStreams(std::span<engine::AudioSource* const> sources, bool pause) {
    for (engine::AudioSource* source : sources) {
        PauseStream(*source, pause);
    }
}

void AudioSourceManagement::PauseStream(engine::AudioSource& source, bool pause) {
    if (pause) {
        source.Pause();
    } else {
        source.UnPause();
    }
}

// Sets the volume as it is; the factors stored in the pool stay unchanged.
void AudioSourceManagement::SetVolume(std::span<engine::AudioSource* const> sources, float volume) {
    for (engine::AudioSource* source : sources) {
        source->SetVolume(volume);
    }
}

}  // namespace Audio
