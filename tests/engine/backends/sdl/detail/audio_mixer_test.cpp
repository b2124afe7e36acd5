/*
 * Mixes short made-up clips and compares the samples that come out with sums worked by hand. The
 * mixers run at 100 frames a second, so 0.01 s is one frame and start times turn into whole frame
 * numbers. Every call of Left moves the voices on, so the checks within a test follow one another
 * through the clips.
 */
#include "engine/backends/sdl/detail/audio_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::VoiceSettings;
using engine::detail::AudioMixer;

// A clip of `frames` stereo frames whose left and right samples are both `value`, at 100 frames a second.
engine::detail::StereoSamples Steady(size_t frames, float value) {
    // Samples are interleaved, left then right, hence two for each frame.
    return std::make_shared<const std::vector<float>>(frames * 2, value);
}

// The left channel of the next `frames` frames.
std::vector<float> Left(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.Mix(out);
    std::vector<float> left;
    for (size_t i = 0; i < frames; ++i) {
        left.push_back(out[i * 2]);
    }
    return left;
}

TEST(AudioMixerTest, SumsVoicesAtTheirVolumeClampedToFullScale) {
    AudioMixer mixer(100);
    // The settings are volume, pitch, loop and mute, in that order. The first two voices give 0.5
    // * 0.5 + 0.1 * 1 = 0.35; the third lifts the sum to 1.25, which is cut to 1.
    mixer.Start(1, Steady(10, 0.5f), {0.5f, 1.0f, false, false}, 0.0f);
    mixer.Start(2, Steady(10, 0.1f), {1.0f, 1.0f, false, false}, 0.0f);
    EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.35f);
    mixer.Start(3, Steady(10, 0.9f), {1.0f, 1.0f, false, false}, 0.0f);
    EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 1.0f);
    mixer.Apply(3, {1.0f, 1.0f, false, true});  // muted
    EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.35f);
}

TEST(AudioMixerTest, AClipThatDoesNotLoopFallsSilentAndOneThatLoopsWrapsRound) {
    AudioMixer mixer(100);
    mixer.Start(1, Steady(3, 0.5f), {1.0f, 1.0f, false, false}, 0.0f);
    EXPECT_EQ(Left(mixer, 5), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.0f, 0.0f}));
    mixer.Stop(1);
    mixer.Start(2, Steady(3, 0.5f), {1.0f, 1.0f, true, false}, 0.0f);
    // Seven frames pass the end of the three-frame clip twice, with no gap at either seam.
    EXPECT_EQ(Left(mixer, 7), std::vector<float>(7, 0.5f));
}

TEST(AudioMixerTest, PitchSeekAndPauseMoveThroughTheClip) {
    // A ramp: frame k holds k / 10.
    std::vector<float> ramp;
    for (int k = 0; k < 10; ++k) {
        ramp.insert(ramp.end(), {k / 10.0f, k / 10.0f});
    }
    AudioMixer mixer(100);
    // The start of 0.02 s is frame 2, and pitch 1.5 steps by one and a half frames. Frame 3.5 lies
    // between samples 0.3 and 0.4 and is interpolated to 0.35.
    mixer.Start(1, std::make_shared<const std::vector<float>>(ramp), {1.0f, 1.5f, false, false}, 0.02f);
    const auto left = Left(mixer, 3);  // frames 2, 3.5 and 5
    EXPECT_FLOAT_EQ(left[0], 0.2f);
    EXPECT_FLOAT_EQ(left[1], 0.35f);
    EXPECT_FLOAT_EQ(left[2], 0.5f);
    mixer.SetPaused(1, true);
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
    mixer.SetPaused(1, false);
    // Seeking to 0.08 s lands on frame 8, whose sample is 0.8.
    mixer.Seek(1, 0.08f);
    EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.8f);
    mixer.StopWhere([](AudioMixer::VoiceId id) { return id == 1; });
    EXPECT_EQ(mixer.count(), 0u);
}

}  // namespace
