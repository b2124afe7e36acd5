/*
 * Keeps two records of a playing voice side by side: time_ hands out the voice ids and decides
 * position and end, while mixer_ holds the samples to be heard. Calls that change a voice go to
 * both, time_ first, and State asks time_ alone. Advance moves the clock, drops ended voices from
 * the mixer and then tops up the device's queue. Converted samples are shared through samples_,
 * keyed by file path, so a clip played again is not read again.
 */
#include "engine/backends/sdl/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/backends/sdl/detail/audio_mixer.h"
#include "engine/backends/sdl/detail/sdl_subsystem.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
// 8 bytes: one float for each of the two channels. Advance divides SDL's queue size by it to count
// frames.
constexpr Uint32 kFrameBytes = sizeof(float) * kChannels;

// The WAV file as interleaved stereo floats at the mixer's rate; empty with the reason on failure.
std::shared_ptr<const std::vector<float>> ReadSamples(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &bytes) == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // One stream converts sample format, channel count and rate together, so the mixer can add up
    // clips without knowing what their files held.
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                                 kChannels, SdlAudioBackend::kRate);
    // The flush makes the converter release the samples it holds back while waiting for more
    // input; without it the clip's end could be missing.
    if (stream == nullptr || SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) != 0 ||
        SDL_AudioStreamFlush(stream) != 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        SDL_FreeAudioStream(stream);
        return nullptr;
    }
    SDL_FreeWAV(data);
    auto samples = std::make_shared<std::vector<float>>(
        static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    const int got =
        SDL_AudioStreamGet(stream, samples->data(), static_cast<int>(samples->size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    // Keeps whole stereo frames only: 20 bytes are 5 floats, cut to 4. A failed read returns -1
    // and counts as no bytes.
    samples->resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float) / kChannels * kChannels);
    return samples;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<SdlAudioBackend> {
        if (error != nullptr) {
            *error = std::string(what) + ": " + SDL_GetError();
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return fail("cannot start SDL's audio");
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = nullptr;  // fed by SDL_QueueAudio from the game's thread
    // The final 0 allows no changes to the wanted format, so SDL converts for the hardware itself
    // and the queue takes exactly the layout the mixer writes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        // The message is built before the subsystem is shut down, since that could change SDL's
        // error text.
        auto failed = fail("cannot open a sound device");
        detail::QuitSdlSubsystem(SDL_INIT_AUDIO);
        return failed;
    }
    // SDL opens devices paused; queued sound is not heard until this call.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device)
    : device_(device), mixer_(std::make_unique<detail::AudioMixer>(kRate)) {}

SdlAudioBackend::~SdlAudioBackend() {
    // The device goes first, as it belongs to the subsystem stopped next.
    SDL_CloseAudioDevice(device_);
    detail::QuitSdlSubsystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const std::vector<float>> SdlAudioBackend::SamplesOf(const AudioClip& clip) {
    if (clip.file().empty()) {
        return nullptr;
    }
    if (const auto it = samples_.find(clip.file()); it != samples_.end()) {
        return it->second;
    }
    std::string error;
    auto samples = ReadSamples(clip.file(), error);
    if (!samples) {
        Log::Warning("Audio clip " + clip.file().string() + " cannot be played: " + error);
    }
    // Kept even when missing, so that a broken file is read and warned about once.
    return samples_.emplace(clip.file(), std::move(samples)).first->second;
}

AudioBackend::VoiceId SdlAudioBackend::Play(const AudioClipPtr& clip, const VoiceSettings& settings,
                                            float startTime) {
    const VoiceId voice = time_.Play(clip, settings, startTime);
    // With voice 0 the clip is not dereferenced and the mixer hears nothing of the call.
    if (voice != 0) {
        mixer_->Start(voice, SamplesOf(*clip), settings, startTime);
    }
    return voice;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    time_.Stop(voice);
    mixer_->Stop(voice);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    time_.SetPaused(voice, paused);
    mixer_->SetPaused(voice, paused);
}

void SdlAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
    time_.Apply(voice, settings);
    mixer_->Apply(voice, settings);
}

void SdlAudioBackend::Seek(VoiceId voice, float time) {
    time_.Seek(voice, time);
    // The mixer gets the position time_ reports after the seek, not the requested one, so that the
    // two cannot disagree about where the voice is.
    mixer_->Seek(voice, time_.State(voice).position);
}

VoiceState SdlAudioBackend::State(VoiceId voice) const {
    return time_.State(voice);
}

size_t SdlAudioBackend::soundingVoices() const {
    return mixer_->count();
}

void SdlAudioBackend::Advance(double seconds) {
    time_.Advance(seconds);
    // Done after the clock moves and before mixing, so a voice that has just ended adds nothing to
    // the new block.
    mixer_->StopWhere([this](VoiceId voice) { return !time_.State(voice).active; });
    // Keep the device's queue a little ahead, so that a late frame does not leave it empty.
    const auto queued = SDL_GetQueuedAudioSize(device_) / kFrameBytes;
    // 0.08 s at 48000 frames a second is 3840 frames. With 3000 still queued, 840 are mixed below,
    // which is 1680 floats.
    const auto lead = static_cast<Uint32>(kLeadSeconds * kRate);
    // Also keeps the unsigned lead - queued below from wrapping round when the queue is already
    // longer than the lead.
    if (queued >= lead) {
        return;
    }
    buffer_.resize(static_cast<size_t>(lead - queued) * kChannels);
    mixer_->Mix(buffer_);
    if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) == 0) {
        framesMixed_ += lead - queued;
    }
}

}  // namespace engine
