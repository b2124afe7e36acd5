/*
 * Drives the audio controller through whole plays on a simulated clock and looks at the sources it
 * hands out. A play finds a clip by name, takes a source from the pool of its stream group and
 * sets its volume from the settings; sequences additionally reserve their source until their last
 * clip has begun. The tests follow that path through lookup, pooling, volume, sequences, pausing,
 * stopping, fading and the loss of the pool's object. Many expected times rest on clip "a" lasting
 * 1 second and clip "b" lasting 2.
 */
#include "foundation/audio/audio_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_settings.h"
#include "foundation/audio/audio_source_management.h"
#include "foundation/audio/stream_group_management.h"
#include "foundation/audio/tweens_management.h"
#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

using engine::AudioSource;
using GroupSources = std::vector<AudioSource*>;

// Audio is started before each body, so a test begins with one idle source in each of the three
// groups.
class AudioControllerTest : public hayloft::testing::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        StartAudio();
    }

    static size_t PoolSize(StreamGroup group) {
        return StreamGroupManagement::GetStreamContainer(group).size();
    }
    // Goes through the groups and gives up at the first that still holds a tween. Tests use it to
    // show that an ended or killed sequence or fade leaves no entry behind.
    static bool TweensManagementEmpty() {
        for (StreamGroup group : AudioController::AvailableGroups()) {
            if (!TweensManagement::GetTweenContainer(group).empty()) {
                return false;
            }
        }
        return true;
    }
    // Gives null unless the group holds exactly one source, so a test using it also notices when a
    // group that should stay single has grown.
    static AudioSource* Only(StreamGroup group) {
        const GroupSources sources = StreamGroupManagement::GetStreamContainer(group);
        return sources.size() == 1 ? sources.front() : nullptr;
    }
};

TEST_F(AudioControllerTest, FindsClipsWhateverTheirCaseWithTheLanguageFolderFirst) {
    struct Case {
        const char* name;
        float length;
        const char* logged;  // nullptr: nothing
    };
    const Case cases[] = {
        {"button_click_01", 0.35f, nullptr},
        {"BUTTON_Click_01", 0.35f, nullptr},
        {"shared", 3.0f, nullptr},  // the English clip, not the one outside the languages
        {"hello", 1.5f, nullptr},
        {"hallo", 0.0f, "Не знайдено звука"},  // another language's clip
        {"missing", 0.0f, "Не знайдено звука"},
        {"", 0.0f, "Play sound called with null argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two neighbouring rows expect the same message, so without this the one left by "hallo"
        // would satisfy "missing".
        log().Clear();
        engine::Ref<AudioSource> source;
        EXPECT_FLOAT_EQ(AudioController::PlaySound(c.name, StreamGroup::FX, 1.0f, false, 1.0f, source),
                        c.length);
        // A row expects either a source or a message: a failed lookup must leave the reference
        // empty as well as return a length of 0.
        EXPECT_EQ(source.Get() != nullptr, c.logged == nullptr);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log().Contains(c.logged));
        } else {
            EXPECT_TRUE(source->isPlaying());
        }
    }
}

TEST_F(AudioControllerTest, OverlappingEffectsGrowTheFxPoolAndFinishedOnesAreReused) {
    ASSERT_EQ(PoolSize(StreamGroup::FX), 1u);  // one source of each group from the start
    ASSERT_EQ(PoolSize(StreamGroup::Voice), 1u);
    ASSERT_EQ(PoolSize(StreamGroup::Music), 1u);

    engine::Ref<AudioSource> first, second, third;
    // The first play takes the idle source. The second finds it busy and adds one, and "b" adds
    // another, which makes three.
    AudioController::PlaySound("a", StreamGroup::FX, 1.0f, false, 1.0f, first);
    AudioController::PlaySound("a", StreamGroup::FX, 1.0f, false, 1.0f, second);
    EXPECT_NE(first.Get(), second.Get());
    AudioController::PlaySound("b", StreamGroup::FX, 1.0f, false, 1.0f, third);
    EXPECT_EQ(PoolSize(StreamGroup::FX), 3u);

    // At 1.1 s the clips of 1 s are over and "b" has about 0.9 s left, so two of the three sources
    // are free.
    RunFor(1.1);  // both "a" ended, "b" plays on
    engine::Ref<AudioSource> again;
    AudioController::PlaySound("a", StreamGroup::FX, 1.0f, false, 1.0f, again);
    EXPECT_EQ(PoolSize(StreamGroup::FX), 3u);
    // Which of the two free sources is taken is left open; only the one still playing "b" is ruled
    // out.
    EXPECT_NE(again.Get(), third.Get());
}

TEST_F(AudioControllerTest, MusicReplacesTheClipOnItsOneSourceAndLoops) {
    AudioController::PlayMusic("music_a");
    AudioSource* music = Only(StreamGroup::Music);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    AudioController::PlayMusic("music_b");
    // Compares the pointers: the second tune must go to the very same source, not to a new one
    // beside it.
    EXPECT_EQ(Only(StreamGroup::Music), music);
    EXPECT_EQ(music->clip()->name(), "music_b");
}

TEST_F(AudioControllerTest, SwitchedOffMusicPlaysSilentlyAndSoundsWithoutRestartingWhenSwitchedOn) {
    // Switched off before the play, so the clip has to start muted and not be skipped.
    AudioSettings::EnableMusic(false);
    AudioController::PlayMusic("music_a");
    AudioSource* music = Only(StreamGroup::Music);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->mute());
    RunFor(1.0);
    AudioSettings::EnableMusic(true);
    EXPECT_FALSE(music->mute());
    // About 1 s has passed while muted. A restart at the switch would put the position near 0; the
    // margin of 0.1 s leaves room for frame steps.
    EXPECT_GT(music->time(), 0.9f);

    AudioSettings::EnableSounds(false);  // the sounds switch leaves music alone
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(Only(StreamGroup::Voice)->mute());
}

TEST_F(AudioControllerTest, VolumeIsTheSettingTimesTheFactorOrTheGroupsDefault) {
    AudioSettings::SetSoundsVol(0.5f);
    AudioSettings::SetMusicVol(0.5f);
    struct Case {
        StreamGroup group;
        const char* clip;
        float factor;
        float volume;
    };
    // A factor of -1 asks for the group's default, which works out as 0.8 for FX and Music and 1.0
    // for Voice: 0.5 x 0.8 = 0.4. A given factor replaces the default, as in 0.5 x 0.9 = 0.45.
    const Case cases[] = {
        {StreamGroup::FX, "a", -1.0f, 0.4f},          {StreamGroup::FX, "a", 1.0f, 0.5f},
        {StreamGroup::Voice, "a", -1.0f, 0.5f},       {StreamGroup::Music, "music_a", -1.0f, 0.4f},
        {StreamGroup::Music, "music_a", 0.9f, 0.45f},
    };
    for (const Case& c : cases) {
        engine::Ref<AudioSource> source;
        AudioController::PlaySound(c.clip, c.group, c.factor, false, 1.0f, source);
        ASSERT_NE(source.Get(), nullptr);
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << StreamGroupName(c.group) << " at " << c.factor;
    }
    // Without a volume an effect sounds at 1, as every caller of the game plays it.
    AudioController::PlaySound("b", StreamGroup::FX);
    // The table never plays "b", so the stream found here comes from the call above. Its volume of
    // 0.5 is 0.5 x 1; the group's default would have given 0.4.
    const auto playing = AudioController::GetStreams("b");
    ASSERT_FALSE(playing.empty());
    EXPECT_FLOAT_EQ(playing.back()->volume(), 0.5f);
}

TEST_F(AudioControllerTest, MovingAVolumeSliderKeepsEachSourcesOwnFactor) {
    AudioController::PlayMusic("music_a", 0.9f);
    engine::Ref<AudioSource> effect;
    AudioController::PlaySound("b", StreamGroup::FX, -1.0f, false, 1.0f, effect);

    // A source's volume is worked out anew from its own factor: 0.9 x 0.5 = 0.45 for the music.
    // The effect stays at its default of 0.8 until the sounds setting moves, then drops to 0.8 x
    // 0.5 = 0.4.
    AudioSettings::SetMusicVol(0.5f);
    EXPECT_FLOAT_EQ(Only(StreamGroup::Music)->volume(), 0.45f);  // not the slider squared
    EXPECT_FLOAT_EQ(effect->volume(), 0.8f);                     // sounds untouched
    AudioSettings::SetSoundsVol(0.5f);
    EXPECT_FLOAT_EQ(effect->volume(), 0.4f);
    // A new clip on the same source must also get 0.9 x 0.5, with the setting applied once and not
    // on top of the lowered volume.
    AudioController::PlayMusic("music_b", 0.9f);
    EXPECT_FLOAT_EQ(Only(StreamGroup::Music)->volume(), 0.45f);

    // Changes the group's default factor, both for the effect already playing on it and for later
    // requests of -1: 0.6 x 0.5 = 0.3.
    StreamGroupManagement::SetGroupVolume(0.6f, StreamGroup::FX);
    EXPECT_FLOAT_EQ(effect->volume(), 0.3f);
    EXPECT_FLOAT_EQ(StreamGroupManagement::GetStreamsVolume(StreamGroup::FX, -1.0f), 0.3f);
}

TEST_F(AudioControllerTest, ASequencePlaysItsClipsInTurnOnOneReservedSource) {
    engine::Sequence sequence;
    engine::Ref<AudioSource> source;
    // An entry starting with "||" is a pause in seconds. The unknown clip and the unreadable pause
    // add no time, so the cursor runs 1.0 + 0.1 + 0.5 + 2.0 + 0.1 = 3.7, and dropping the last
    // interval gives 3.6.
    const float total = AudioController::PlaySound({"a", "||0.5", "missing", "||oops", "b"}, 0.1f,
                                                   StreamGroup::Voice, 1.0f, sequence, source);
    EXPECT_FLOAT_EQ(total, 1.0f + 2.0f + 0.6f);  // the cursor less one interval
    EXPECT_TRUE(log().Contains("Sound missing is null"));
    ASSERT_NE(source.Get(), nullptr);
    EXPECT_TRUE(AudioController::IsLocked(*source));

    // The reserved source takes no other play of its single-stream group.
    log().Clear();
    // Voice holds a single stream, so a refused play returns 0 and logs the reason; it doesn't add
    // a second source as FX would.
    EXPECT_FLOAT_EQ(AudioController::PlayVoice("hello"), 0.0f);
    EXPECT_TRUE(log().Contains(
        "Couldn't play sound on group Voice (is_single = True), but streams were locked or paused"));

    Step();
    EXPECT_EQ(source->clip()->name(), "a");
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);  // the group's default, whatever was asked
    RunFor(1.5);                              // b is due at 1.0 + 0.1 + 0.5
    EXPECT_EQ(source->clip()->name(), "a");
    // Takes the time past 1.6 s, where "b" is due, while the check before it still fell short of
    // that.
    RunFor(0.15);
    EXPECT_EQ(source->clip()->name(), "b");
    EXPECT_TRUE(source->isPlaying());
    // The sequence ends as soon as its last clip starts, not when that clip has been heard. The
    // lock goes with it, so another voice line is accepted while "b" is still sounding.
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(AudioController::IsLocked(*source));
    EXPECT_GT(AudioController::PlayVoice("hello"), 0.0f);
}

TEST_F(AudioControllerTest, ASequenceKilledByItsHolderOrReleasedFreesItsSource) {
    // Both ways of ending run in the same world, so the second pass also shows that the first left
    // the Voice group usable.
    for (bool release : {false, true}) {
        SCOPED_TRACE(release ? "released" : "killed");
        engine::Sequence sequence;
        engine::Ref<AudioSource> source;
        AudioController::PlaySound({"a", "b"}, 0.0f, StreamGroup::Voice, -1.0f, sequence, source);
        if (release) {
            // Sparing music must not spare a sequence on another group: the voice sequence has to
            // end as it does when killed.
            AudioController::Release(true);
        } else {
            sequence.Kill();
        }
        EXPECT_FALSE(AudioController::IsLocked(*source));
        EXPECT_TRUE(TweensManagementEmpty());
        EXPECT_GT(AudioController::PlayVoice("hello"), 0.0f);
    }
}

TEST_F(AudioControllerTest, PauseHoldsEverySourceAndSequenceUntilResumed) {
    std::vector<bool> raised;
    auto listener = AudioController::OnPause().Subscribe([&](bool paused) { raised.push_back(paused); });
    AudioController::PlayMusic("music_a");
    engine::Ref<AudioSource> effect;
    AudioController::PlaySound("b", StreamGroup::FX, 1.0f, false, 1.0f, effect);
    engine::Sequence sequence;
    engine::Ref<AudioSource> voice;
    // With no interval the change to "hello" is due at 1.0 s, and the pause falls halfway there.
    AudioController::PlaySound({"a", "hello"}, 0.0f, StreamGroup::Voice, 1.0f, sequence, voice);
    RunFor(0.5);

    AudioController::Pause(true);
    AudioController::Pause(true);  // twice before a resume: they resume once
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(AudioController::IsSoundPlaying("b"));  // paused mid-clip counts as playing
    EXPECT_TRUE(AudioController::IsPaused(*effect, StreamGroup::FX));
    const float heldAt = effect->time();
    // Longer than what is left of either clip, 1.5 s of "b" and 0.5 s of "a", so a source or
    // sequence that kept running would show up.
    RunFor(2.0);
    EXPECT_FLOAT_EQ(effect->time(), heldAt);
    EXPECT_EQ(voice->clip()->name(), "a");  // the sequence waits too

    AudioController::Pause(false);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(Only(StreamGroup::Music)->isPlaying());
    EXPECT_FALSE(AudioController::IsPaused(*effect, StreamGroup::FX));
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the change at 1.0 s. The two
    // paused seconds don't count.
    RunFor(0.6);
    EXPECT_EQ(voice->clip()->name(), "hello");
    // The event is raised for each call, including the repeated pause, even though a single resume
    // undoes both.
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
}

TEST_F(AudioControllerTest, StopAndPlayingQueriesMatchTheClipsOwnNameExactly) {
    AudioController::PlaySound("a", StreamGroup::FX, 1.0f, false, 1.0f);
    AudioController::PlayMusic("music_a");
    EXPECT_TRUE(AudioController::IsSoundPlaying("a"));
    EXPECT_FALSE(AudioController::IsSoundPlaying("A"));
    EXPECT_FALSE(AudioController::IsSoundPlaying("a", StreamGroup::Music));

    // Stopping is case-sensitive, unlike the lookup for playing, so "A" leaves "a" running. Naming
    // a group narrows the stop to that group in the same way.
    AudioController::StopSound("A");
    EXPECT_TRUE(AudioController::IsSoundPlaying("a"));
    AudioController::StopSound("a", StreamGroup::Music);
    EXPECT_TRUE(AudioController::IsSoundPlaying("a"));
    AudioController::StopSound("a");
    EXPECT_FALSE(AudioController::IsSoundPlaying("a"));
    EXPECT_TRUE(AudioController::GetStreams("a").empty());  // the clip is taken away
    EXPECT_TRUE(AudioController::IsSoundPlaying("music_a"));
}

TEST_F(AudioControllerTest, SoundsEndTimeIsTheLongestRemainingOnceThroughClip) {
    AudioController::PlaySound("b", StreamGroup::FX, 1.0f, true, 1.0f);  // loops: never ends
    EXPECT_FLOAT_EQ(StreamGroupManagement::GetSoundsEndTime(StreamGroup::FX), 0.0f);
    AudioController::PlaySound("a", StreamGroup::FX, 1.0f, false, 1.0f);
    AudioController::PlaySound("b", StreamGroup::FX, 1.0f, false, 1.0f);
    RunFor(0.5);
    // "a" has 0.5 s left and "b" 1.5 s, so the longer one counts. The looping "b" is left out, and
    // the tolerance covers the length of a frame.
    EXPECT_NEAR(StreamGroupManagement::GetSoundsEndTime(StreamGroup::FX), 1.5f, 0.02f);
    EXPECT_FLOAT_EQ(StreamGroupManagement::GetSoundsEndTime(StreamGroup::Voice), 0.0f);
}

TEST_F(AudioControllerTest, ReleaseStopsEverySourceAndSparesMusicWhenAsked) {
    AudioController::PlayMusic("music_a");
    AudioController::PlaySound("b", StreamGroup::FX, 1.0f, false, 1.0f);
    // The flag spares music only. The second call, without it, has to stop the music too.
    AudioController::Release(true);
    EXPECT_FALSE(AudioController::IsSoundPlaying("b"));
    EXPECT_TRUE(AudioController::IsSoundPlaying("music_a"));
    AudioController::Release(false);
    EXPECT_FALSE(AudioController::IsSoundPlaying("music_a"));
    EXPECT_EQ(PoolSize(StreamGroup::FX), 1u);  // the sources stay pooled
}

TEST_F(AudioControllerTest, CrossFadeFadesOutSwapsTheClipAndFadesBack) {
    AudioController::PlayMusic("music_a", 1.0f);
    AudioSource* music = Only(StreamGroup::Music);
    // The duration applies to each half: the volume falls for 0.5 s, the clip is swapped, and it
    // rises for another 0.5 s. The checks at 0.25, 0.55 and 1.15 s fall inside the first half,
    // just after the swap and after the end.
    AudioController::CrossFadeMusic("music_b", 0.5f);
    RunFor(0.25);
    EXPECT_LT(music->volume(), 0.9f);
    EXPECT_EQ(music->clip()->name(), "music_a");
    RunFor(0.3);
    EXPECT_EQ(music->clip()->name(), "music_b");
    EXPECT_TRUE(music->isPlaying());
    RunFor(0.6);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_TRUE(TweensManagementEmpty());
}

TEST_F(AudioControllerTest, ThePoolOutlivesItsCarrierAndAGameTimeStop) {
    auto* init = engine::FindObjectOfType<AudioCoreInit>();
    ASSERT_NE(init, nullptr);
    // Destroys the whole object that carries the sources, not just the component. The pool is
    // looked at after a step and must hold no entries for sources that are gone.
    engine::Destroy(&init->gameObject());
    Step();
    EXPECT_EQ(PoolSize(StreamGroup::FX), 0u);  // its sources went with it

    engine::Ref<AudioSource> source;
    // The next play has to rebuild the pool by itself, on an object that scene changes don't
    // destroy.
    EXPECT_FLOAT_EQ(AudioController::PlaySound("a", StreamGroup::FX, 1.0f, false, 1.0f, source), 1.0f);
    ASSERT_NE(source.Get(), nullptr);
    EXPECT_EQ(source->gameObject().name(), "AudioSources");
    EXPECT_EQ(source->gameObject().sceneName(), "DontDestroyOnLoad");

    // Sound and sequences run on real time: a stopped game clock holds neither.
    engine::Time::SetTimeScale(0.0f);
    engine::Sequence sequence;
    engine::Ref<AudioSource> voice;
    AudioController::PlaySound({"a", "hello"}, 0.0f, StreamGroup::Voice, 1.0f, sequence, voice);
    // "a" lasts 1 s, so 1.2 s of real time must reach "hello" although the game clock stands
    // still.
    RunFor(1.2);
    EXPECT_EQ(voice->clip()->name(), "hello");
}

}  // namespace
}  // namespace Audio
