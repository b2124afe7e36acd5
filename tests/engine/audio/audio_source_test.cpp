/*
 * Checks how an audio source keeps time, starts, pauses and ends, by stepping a test world whose
 * frames last 0.1 s and reading the source's state after each run of steps. Most tests get their
 * source from MakeSource, which has already passed one frame before the test acts on it. The clips
 * carry a name and a length but no sound, so the clock alone decides when one ends. Two tests look
 * behind the source: one counts the backend's voices, the other replaces the backend while a voice
 * is playing.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class AudioSourceTest : public test::WorldTest {
  protected:
    AudioSourceTest() : test::WorldTest(Options()) {}

    static test::TestWorldOptions Options() {
        test::TestWorldOptions options;
        // Clip lengths below are chosen against this frame time: a 1 s clip at pitch 1 ends on its
        // tenth frame.
        options.frameTime = 0.1;
        return options;
    }

    AudioSource* MakeSource(float clipLength = 1.0f) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Must come before the Step below: a source left at its default starts playing on its
        // first frame, as the play-on-awake test shows.
        source->SetPlayOnAwake(false);
        source->SetClip(std::make_shared<const AudioClip>("chime", clipLength));
        Step();
        return source;
    }
};

// Each frame moves the time on by 0.1 times the pitch. At pitch 2, four frames reach 0.8 and the
// fifth reaches the clip's length of 1.0, which stops the source and puts its time back to 0.
TEST_F(AudioSourceTest, ANonLoopingClipStopsWhenItHasRunOutAtItsPitch) {
    const struct {
        float pitch;
        int framesPlaying;  // frames of 0.1 s that still find it playing
    } cases[] = {{1.0f, 9}, {2.0f, 4}, {0.5f, 19}};
    for (const auto& c : cases) {
        AudioSource* source = MakeSource(1.0f);
        source->SetPitch(c.pitch);
        source->Play();
        Step(c.framesPlaying);
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        EXPECT_NEAR(source->time(), 0.1f * c.pitch * static_cast<float>(c.framesPlaying), 1e-4f);
        Step();
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAroundAndPlaysOn) {
    AudioSource* source = MakeSource(1.0f);
    source->SetLoop(true);
    source->Play();

    // Thirteen frames come to 1.3 s, which wraps to 0.3 in a clip of 1 s.
    Step(13);

    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->SetLoop(false);
    // With looping off, the seven frames from 0.3 reach 1.0, so a change of the loop setting
    // counts for a voice already playing.
    Step(7);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeUntilUnPause) {
    AudioSource* source = MakeSource(1.0f);
    source->Play();
    Step(3);

    source->Pause();
    // Two seconds pass, twice the clip's length, so a pause that let time run would show up as a
    // finished clip.
    Step(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);

    source->UnPause();
    Step(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeAtTimeScaleZero) {
    AudioSource* source = MakeSource(0.5f);
    Time::SetTimeScale(0.0f);
    source->Play();

    // Five frames of 0.1 s use up the 0.5 s clip only if the source ignores the time scale.
    Step(5);

    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopPlayAgainAndSeekingStartFromWhereAsked) {
    AudioSource* source = MakeSource(2.0f);
    source->Play();
    Step(5);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    // A time set while stopped is kept as the starting point of the next Play, so one frame later
    // it reads 1.6.
    source->SetTime(1.5f);
    source->Play();
    Step();
    EXPECT_NEAR(source->time(), 1.6f, 1e-4f);
    source->SetTime(9.0f);  // past the end: clamped, so the clip ends at the next frame
    Step();
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    Step(2);
    source->Play();  // a restart
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsWhatPlays) {
    AudioSource* source = MakeSource(2.0f);
    source->Play();
    Step();

    source->SetClip(std::make_shared<const AudioClip>("other", 1.0f));

    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "other");
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileDisabledWarnsAndPlaysNothing) {
    auto* silent = GameObject::Create("Silent")->AddComponent<AudioSource>();
    Step();
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Audio source on 'Silent' has no clip to play"));

    AudioSource* source = MakeSource();
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Cannot play a disabled audio source on 'Speaker'"));
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceEndsItsVoice) {
    // The cast to a reference throws if the world runs on another backend, which fails the test at
    // once.
    auto& backend = dynamic_cast<SilentAudioBackend&>(AudioSystem::Current().backend());
    AudioSource* disabled = MakeSource();
    AudioSource* destroyed = MakeSource();
    disabled->Play();
    destroyed->Play();
    ASSERT_EQ(backend.voiceCount(), 2u);

    // Deactivating the object, not the component, is enough to end the voice. The count is read
    // after a Step, when both endings must have taken effect.
    disabled->gameObject().SetActive(false);
    Destroy(&destroyed->gameObject());
    Step();

    EXPECT_EQ(backend.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysTheClipWhenTheSourceIsEnabled) {
    auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<const AudioClip>("theme", 3.0f));
    // Adding the component and giving it a clip starts nothing; playing begins with the first
    // frame.
    EXPECT_FALSE(source->isPlaying());

    Step();
    EXPECT_TRUE(source->isPlaying());
    // Disabling ends the voice and enabling starts the clip again, with no frame needed in
    // between.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedAndReachTheVoice) {
    AudioSource* source = MakeSource(1.0f);
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-2.0f);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetPitch(7.0f);
    EXPECT_EQ(source->pitch(), 3.0f);

    source->Play();
    source->SetPitch(0.0f);  // held still
    // Thirty frames are 3 s, three times the clip, yet at pitch 0 the time never moves and so the
    // end is never reached. The volume is 0 here as well, and silence does not stop a source.
    Step(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ANewBackendEndsTheVoicesOfTheOld) {
    AudioSource* source = MakeSource();
    source->Play();

    AudioSystem::Current().SetBackend(std::make_unique<SilentAudioBackend>());

    EXPECT_FALSE(source->isPlaying());
    // The source is not tied to the backend it first played on: the next Play gets a voice from
    // the new one.
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace engine
