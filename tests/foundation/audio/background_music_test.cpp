/*
 * Starts the background music component forty times and checks that each start puts one of its two
 * tunes, looping, on the single music source.
 */
#include "foundation/audio/background_music.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class BackgroundMusicTest : public hayloft::testing::AudioTest {};

TEST_F(BackgroundMusicTest, EachStartPicksEitherTuneAndReplacesTheMusicPlaying) {
    StartAudio();
    std::map<std::string, int> picks;
    for (int i = 0; i < 40; ++i) {
        auto* object = engine::GameObject::Create("Music");
        auto* music = object->AddComponent<BackgroundMusic>();
        // The names must be set before the step, since that is when the component makes its pick.
        music->audioClipsNames = {"music_a", "music_b"};
        Step();
        const auto sources = StreamGroupManagement::GetStreamContainer(StreamGroup::Music);
        ASSERT_EQ(sources.size(), 1u);
        ASSERT_TRUE(sources.front()->isPlaying());
        EXPECT_TRUE(sources.front()->loop());
        EXPECT_FLOAT_EQ(sources.front()->volume(), 0.9f);
        ++picks[sources.front()->clip()->name()];
        engine::Destroy(object);
    }
    // 40 fair draws of two: each seen, and neither in a share a fair coin would hardly give.
    EXPECT_GE(picks["music_a"], 10);
    // Each tune is expected 20 times with a standard deviation of about 3.2, so 10 lies some three
    // deviations below.
    EXPECT_GE(picks["music_b"], 10);
}

}  // namespace
}  // namespace Audio
