/*
 * Runs the SDL audio backend without a sound card and checks that voices keep time by the seconds
 * passed to Advance, not by the device. WAV files are built in memory and written to the harness's
 * data folder, so the backend reads real files. Voices with samples are mixed and counted as
 * sounding; those without still move on and end, but in silence.
 */
#include "engine/backends/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/storage/atomic_file.h"
#include "engine/testing/world_test.h"

namespace {

// A mono 16-bit WAV of `seconds` of a steady tone at 22,050 frames a second.
std::string Wav(double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 22050);
    std::string bytes;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((v >> (8 * i)) & 0xff);
        }
    };
    auto u16 = [&](std::uint16_t v) {
        bytes += static_cast<char>(v & 0xff);
        bytes += static_cast<char>(v >> 8);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus 2 for each
    // frame. A clip of 0.2 s has 4410 frames, so 8820 bytes of data and a size of 8856.
    u32(36 + frames * 2);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    // Bytes a second, followed by bytes a frame and bits a sample; the three must agree with the
    // rate and the single channel.
    u32(22050 * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        u16(8000);
    }
    return bytes;
}

// On SDL's dummy device, which takes the mix and plays it nowhere.
class SdlAudioBackendTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        // The hint has to be set before Create, since SDL chooses its driver when audio is opened.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string error;
        backend_ = engine::SdlAudioBackend::Create(&error);
        ASSERT_NE(backend_, nullptr) << error;
    }
    void TearDown() override {
        // The backend goes first, while the hint and the world it was made under are still there.
        backend_.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        WorldTest::TearDown();
    }

    // The length is the caller's word and is not taken from the bytes, so even a broken file gets
    // a clip with a duration.
    engine::AudioClipPtr ClipFile(const char* name, const std::string& bytes, float length) {
        const auto file = harness().dataFolder() / (std::string(name) + ".wav");
        EXPECT_TRUE(engine::WriteFileAtomically(file, bytes));
        return std::make_shared<const engine::AudioClip>(name, length, 22050, 1, file);
    }

    std::unique_ptr<engine::SdlAudioBackend> backend_;
};

TEST_F(SdlAudioBackendTest, MixesAClipOnTheGamesClockUntilItHasRunOut) {
    const auto clip = ClipFile("moo", Wav(0.2), 0.2f);
    const auto voice = backend_->Play(clip, {}, 0.0f);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(backend_->soundingVoices(), 1u);
    backend_->Advance(1.0 / 60.0);
    // The mix runs ahead of the clock: a single frame of 1/60 s already leaves at least the lead
    // time mixed, at 48,000 frames a second.
    EXPECT_GE(backend_->framesMixed(),
              static_cast<std::uint64_t>(engine::SdlAudioBackend::kLeadSeconds * 48000));
    EXPECT_TRUE(backend_->State(voice).active);
    EXPECT_NEAR(backend_->State(voice).position, 1.0f / 60.0f, 1e-4f);
    // The total is now about 0.217 s, past the clip's 0.2 s.
    backend_->Advance(0.2);
    EXPECT_FALSE(backend_->State(voice).active);
    EXPECT_EQ(backend_->soundingVoices(), 0u);
}

TEST_F(SdlAudioBackendTest, ClipsWithoutSamplesKeepTimeInSilence) {
    const auto lengthsOnly = std::make_shared<const engine::AudioClip>("hello", 1.0f);
    const auto broken = ClipFile("broken", "RIFF....WAVE", 0.5f);
    const auto a = backend_->Play(lengthsOnly, {}, 0.25f);
    const auto b = backend_->Play(broken, {}, 0.0f);
    (void)backend_->Play(broken, {}, 0.0f);
    EXPECT_EQ(backend_->soundingVoices(), 0u);
    EXPECT_NEAR(backend_->State(a).position, 0.25f, 1e-6f);
    // The first voice reaches 0.25 + 0.6 = 0.85 of its 1 s and plays on; the broken clip's 0.5 s
    // are over.
    backend_->Advance(0.6);
    EXPECT_TRUE(backend_->State(a).active);
    EXPECT_FALSE(backend_->State(b).active);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u) << "a broken file is warned about once";
}

}  // namespace
