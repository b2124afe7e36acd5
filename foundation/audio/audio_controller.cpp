/*
 * Turns a clip name and a group into a sounding source, and runs the timed work around it: clip
 * sequences and cross-fades. The single-clip overloads all end in the one that takes a ready clip,
 * which gets a source from AudioSourceManagement and plays on it. A clip sequence locks its source
 * until the sequence is killed, so no other play cuts in. Sequences and cross-fades are entered in
 * a list per group, which is how Pause and Release reach them. The carrier and the locked and
 * paused sources are kept in the AudioState of the current world.
 */
#include "foundation/audio/audio_controller.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_source_management.h"
#include "foundation/audio/detail/audio_state.h"
#include "foundation/audio/language_audio.h"
#include "foundation/audio/stream_group_management.h"
#include "foundation/audio/tweens_management.h"

namespace Audio {
namespace {

// Sound runs on real time, so the clips' lengths space a sequence only on the same clock.
constexpr engine::TimeMode kAudioClock = engine::TimeMode::Real;

// The seconds of a pause entry's rest; 0 when it is not a whole number text.
float PauseSeconds(std::string_view text) {
    float seconds = 0.0f;
    const char* end = text.data() + text.size();
    // The number must fill the whole text: "0.5" gives 0.5, while "0.5s" stops before its end and
    // an empty text fails to parse, so both give 0. The decimal sign is a point whatever the
    // locale.
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || stop != end) {
        return 0.0f;
    }
    return seconds;
}

// Gathers the matches of the given groups in one list, in the order of the groups. The pointers
// are not owned.
template <class Pick>
std::vector<engine::AudioSource*> SourcesOf(std::string_view clipName, Pick groups) {
    std::vector<engine::AudioSource*> found;
    for (StreamGroup group : groups) {
        AudioSourceManagement::GetStreams(clipName, StreamGroupManagement::GetStreamContainer(group), found);
    }
    return found;
}

// Calls f with each music-like group, or with each of the others.
template <class F>
void ForGroupsOfKind(bool music, F f) {
    for (StreamGroup group : AudioController::AvailableGroups()) {
        if (AudioController::IsMusicLike(group) == music) {
            f(group);
        }
    }
}

}  // namespace

engine::Event<bool>& AudioController::onPause() {
    // Made at the first call, so subscribing does not depend on the order in which statics are
    // initialised.
    static engine::PerWorld<engine::Event<bool>> event("OnPause");
    return *event;
}

// --- Group rules

bool AudioController::IsSingleStream(StreamGroup group) {
    // GetStream hands out the source of these groups even while it plays, so a new voice line or
    // piece of music cuts off the last one.
    return group == StreamGroup::Voice || group == StreamGroup::Music;
}

// Only Music counts, so Voice follows the switch and the volume of the sounds.
bool AudioController::IsMusicLike(StreamGroup group) {
    return group == StreamGroup::Music;
}

// --- Playing

float AudioController::PlaySound(std::string_view clipName, StreamGroup group, float volume, bool loop,
                                 float pitch) {
    engine::Ref<engine::AudioSource> source;
    return PlaySound(clipName, group, volume, loop, pitch, source);
}

float AudioController::PlaySound(std::string_view clipName, StreamGroup group, float volume, bool loop,
                                 float pitch, engine::Ref<engine::AudioSource>& source) {
    // Cleared before the checks, so no early return leaves the caller holding a source from an
    // earlier play.
    source = nullptr;
    if (clipName.empty()) {
        engine::Log::Error("Play sound called with null argument");
        return 0.0f;
    }
    const engine::AudioClipPtr clip = LanguageAudio::GetSoundByName(clipName);
    if (clip == nullptr) {
        engine::Log::Warning("Не знайдено звука");
        return 0.0f;
    }
    return PlaySound(clip, group, volume, loop, pitch, source);
}

float AudioController::PlaySound(const engine::AudioClipPtr& clip, StreamGroup group, float volume, bool loop,
                                 float pitch) {
    engine::Ref<engine::AudioSource> source;
    return PlaySound(clip, group, volume, loop, pitch, source);
}

float AudioController::PlaySound(const engine::AudioClipPtr& clip, StreamGroup group, float volume, bool loop,
                                 float pitch, engine::Ref<engine::AudioSource>& source) {
    source = nullptr;
    if (clip == nullptr) {
        return 0.0f;
    }
    // Null when the sources of a single-stream group are all locked; SetAndPlayStream then plays
    // nothing and returns 0.
    engine::AudioSource* stream = AudioSourceManagement::GetStream(group);
    source = stream;
    return AudioSourceManagement::SetAndPlayStream(stream, clip, group, volume, loop, pitch);
}

float AudioController::PlaySound(const std::vector<std::string>& clipNames, float interval, StreamGroup group,
                                 float volume) {
    engine::Sequence sequence;
    engine::Ref<engine::AudioSource> source;
    return PlaySound(clipNames, interval, group, volume, sequence, source);
}

// Lays out the whole list at once and returns before it has played: each clip is looked up now and
// started later by a callback at its own time.
float AudioController::PlaySound(const std::vector<std::string>& clipNames, float interval, StreamGroup group,
                                 float /*volume*/, engine::Sequence& sequence,
                                 engine::Ref<engine::AudioSource>& source) {
    sequence = engine::Tweens::Sequence().SetUpdate(kAudioClock);
    TweensManagement::GetTweenContainer(group).push_back(sequence);
    source = AudioSourceManagement::GetStream(group);
    if (engine::AudioSource* stream = source.Get()) {
        // Locked now rather than at the first clip, because a source that is not playing yet would
        // look free to GetStream.
        AudioSourceManagement::LockStream(*stream, true);
    }
    // However the sequence ends (completed, killed by its holder, or with the world), the source is
    // free again; otherwise a killed sequence would silence the group for good.
    const engine::Sequence self = sequence;
    // The callback works on copies: `source` is the caller's variable and may be gone by then, and
    // `self` is the handle to look for in the group's list.
    sequence.OnKill([self, source, group] {
        std::erase(TweensManagement::GetTweenContainer(group), self);
        if (engine::AudioSource* stream = source.Get()) {
            AudioSourceManagement::LockStream(*stream, false);
        }
    });

    // The start time of the next clip. With clips of 2 s and 3 s and an interval of 0.5, the first
    // starts at 0 and the second at 2.5; the cursor ends at 6 and the result is 5.5. A "||1"
    // between them moves the second to 3.5 and the result to 6.5.
    float cursor = 0.0f;
    for (const std::string& entry : clipNames) {
        if (entry.starts_with(PAUSE)) {
            cursor += PauseSeconds(std::string_view(entry).substr(PAUSE.size()));
            continue;
        }
        engine::AudioClipPtr clip = LanguageAudio::GetSoundByName(entry);
        // A clip that is not found leaves no gap: neither a length nor an interval is added.
        if (clip == nullptr) {
            engine::Log::Warning("Sound " + entry + " is null");
            continue;
        }
        sequence.InsertCallback(cursor, [source, clip, group] {
            // The factor -1 selects the group's default volume. If the source has been destroyed
            // meanwhile, Get gives null and the call does nothing.
            AudioSourceManagement::SetAndPlayStream(source.Get(), clip, group, -1.0f, false, 1.0f);
        });
        cursor += clip->length() + interval;
    }
    // The loop adds an interval after the last clip as well, which is taken off here. An empty
    // list would then come out below 0, hence the floor.
    return std::max(cursor - interval, 0.0f);
}

float AudioController::PlayMusic(std::string_view clipName, float volume) {
    return PlaySound(clipName, StreamGroup::Music, volume, true, 1.0f);
}

float AudioController::PlayVoice(std::string_view clipName, float volume, bool loop, float pitch) {
    return PlaySound(clipName, StreamGroup::Voice, volume, loop, pitch);
}

void AudioController::CrossFadeMusic(std::string_view clipName, float duration, engine::AudioSource* source) {
    if (source == nullptr) {
        source = AudioSourceManagement::GetStream(StreamGroup::Music);
        if (source == nullptr) {
            return;  // every Music source is reserved; GetStream logged it
        }
    }
    const engine::AudioClipPtr clip = LanguageAudio::GetSoundByName(clipName);
    // The tween's functions run long after this call, so they hold a Ref and test it each time
    // instead of keeping the raw pointer.
    const engine::Ref<engine::AudioSource> ref(source);
    // Read before the fade begins, since it is the level the second fade must return to.
    const float startVolume = source->volume();
    auto getVolume = [ref] { return ref ? ref->volume() : 0.0f; };
    auto setVolume = [ref](float v) {
        if (ref) {
            ref->SetVolume(v);
        }
    };
    engine::Sequence sequence = engine::Tweens::Sequence().SetUpdate(kAudioClock).SetLink(source);
    TweensManagement::GetTweenContainer(StreamGroup::Music).push_back(sequence);
    const engine::Sequence self = sequence;
    sequence.Append(engine::Tweens::To(getVolume, setVolume, 0.0f, duration))
        .AppendCallback([ref, clip] {
            if (ref) {
                // Swapped while the volume is 0, so the cut is not heard. SetAndPlayStream is not
                // used, so loop, pitch, mute and the stored factor stay as the last play set them.
                ref->SetClip(clip);
                ref->Play();
            }
        })
        .Append(engine::Tweens::To(getVolume, setVolume, startVolume, duration))
        .AppendCallback(
            [self] { std::erase(TweensManagement::GetTweenContainer(StreamGroup::Music), self); });
}

// --- Finding and stopping

void AudioController::StopSound(std::string_view clipName) {
    // Stopping also takes the clip off the source, so a stopped source no longer matches the name.
    AudioSourceManagement::StopStreams(GetStreams(clipName));
}

void AudioController::StopSound(std::string_view clipName, StreamGroup group) {
    AudioSourceManagement::StopStreams(GetStreams(clipName, group));
}

std::vector<engine::AudioSource*> AudioController::GetStreams(std::string_view clipName) {
    return SourcesOf(clipName, AvailableGroups());
}

std::vector<engine::AudioSource*> AudioController::GetStreams(std::string_view clipName, StreamGroup group) {
    // The span views the parameter itself, which is enough because SourcesOf finishes with it
    // before returning.
    return SourcesOf(clipName, std::span<const StreamGroup>(&group, 1));
}

bool AudioController::IsSoundPlaying(std::string_view clipName) {
    // GetStreams matches on the assigned clip alone, whether it sounds or not, so IsPlaying has to
    // decide.
    return std::ranges::any_of(GetStreams(clipName), [](engine::AudioSource* s) { return IsPlaying(*s); });
}

bool AudioController::IsSoundPlaying(std::string_view clipName, StreamGroup group) {
    return std::ranges::any_of(GetStreams(clipName, group),
                               [](engine::AudioSource* s) { return IsPlaying(*s); });
}

bool AudioController::IsPlaying(const engine::AudioSource& source) {
    // A source paused mid-clip is not playing but its time is past 0, so it still counts as busy.
    // One paused at exactly 0 does not, which is why GetStream asks IsPaused too.
    return source.isPlaying() || source.time() != 0.0f;
}

// --- Switches and volumes

void AudioController::EnableSounds(bool on) {
    EnableStreams(on, false);
}
void AudioController::EnableMusic(bool on) {
    EnableStreams(on, true);
}

void AudioController::EnableStreams(bool on, bool music) {
    ForGroupsOfKind(music, [on](StreamGroup group) {
        // Switching off mutes and does not stop: a clip runs on unheard and can be heard again,
        // further along, when switched back on.
        AudioSourceManagement::EnableStreams(StreamGroupManagement::GetStreamContainer(group), on);
    });
}

void AudioController::SetSoundsVolume(float volume) {
    SetStreamsVolume(volume, false);
}
void AudioController::SetMusicVolume(float volume) {
    SetStreamsVolume(volume, true);
}

void AudioController::SetStreamsVolume(float volume, bool music) {
    ForGroupsOfKind(music,
                    [volume](StreamGroup group) { StreamGroupManagement::SetStreamsVolume(volume, group); });
}

void AudioController::RefreshStreamsVolume(bool music) {
    ForGroupsOfKind(music, [](StreamGroup group) { StreamGroupManagement::RefreshStreamsVolume(group); });
}

// --- Whole core

void AudioController::Pause(bool pause) {
    // Sequences are paused along with the sources, or their callbacks would go on starting clips
    // during the pause. The event comes last, so listeners find every group already switched.
    for (StreamGroup group : AvailableGroups()) {
        TweensManagement::PauseTweens(pause, group);
        StreamGroupManagement::PauseStreams(pause, group);
    }
    onPause().Raise(pause);
}

void AudioController::Release(bool keepMusic) {
    // Sequences go first, so none can start another clip on a source that has just been stopped.
    // This covers the Music group's sequences and cross-fades even with `keepMusic`, which spares
    // only the sources.
    TweensManagement::ReleaseTweens();
    for (StreamGroup group : AvailableGroups()) {
        if (!(keepMusic && group == StreamGroup::Music)) {
            StreamGroupManagement::ReleaseOwnSources(group);
        }
    }
    detail::AudioState::Current().LockedStreams().clear();
}

void AudioController::InitStreams(engine::GameObject* parent) {
    detail::AudioState& state = detail::AudioState::Current();
    if (parent == nullptr) {
        parent = engine::GameObject::Create("AudioSources");
        // Only the object made here is kept across scene loads; the lifetime of a given parent is
        // left to the caller.
        engine::DontDestroyOnLoad(parent);
    }
    // Must be set before the loop: GetStream may call CreateStream, which calls back into this
    // method for as long as there is no carrier.
    state.srcParrent = parent;
    for (StreamGroup group : AvailableGroups()) {
        static_cast<void>(AudioSourceManagement::GetStream(group));
    }
}

bool AudioController::IsLocked(const engine::AudioSource& source) {
    // Compared by object id; LockedStreams has already dropped the entries whose source is gone.
    const engine::ObjectId id = source.objectId();
    return std::ranges::any_of(detail::AudioState::Current().LockedStreams(),
                               [id](const engine::Ref<engine::AudioSource>& s) { return s.id() == id; });
}

bool AudioController::IsPaused(const engine::AudioSource& source, StreamGroup group) {
    // Searches the list of `group` alone, so the caller must pass the group the source was paused
    // under.
    const engine::ObjectId id = source.objectId();
    return std::ranges::any_of(detail::AudioState::Current().PausedStreams(group),
                               [id](const engine::Ref<engine::AudioSource>& s) { return s.id() == id; });
}

}  // namespace Audio
