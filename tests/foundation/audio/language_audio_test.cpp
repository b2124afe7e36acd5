/*
 * Loads sound clips for a language and looks them up by name, using clip lengths to tell which set
 * an answer came from. Clips of the current language hide those of the same name outside the
 * languages. The tests cover changing language, a load put off to a later frame, and loading
 * single clips.
 */
#include "foundation/audio/language_audio.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class LanguageAudioTest : public hayloft::testing::AudioTest {
  protected:
    // Returns -1 for a clip that isn't loaded, a length no real clip can have.
    static float LengthOf(const char* name) {
        const engine::AudioClipPtr clip = LanguageAudio::GetSoundByName(name);
        return clip != nullptr ? clip->length() : -1.0f;
    }
};

TEST_F(LanguageAudioTest, TheLanguageSetFollowsTheLanguageNamedWhenItLoads) {
    LanguageAudio::Init();
    EXPECT_EQ(LanguageAudio::GetLanguageName(), "English");
    EXPECT_FLOAT_EQ(LengthOf("Shared"), 3.0f);
    EXPECT_FLOAT_EQ(LengthOf("hallo"), -1.0f);

    // Storing the name changes nothing by itself; the load that follows reads it.
    engine::Preferences::SetString("CurrentLanguageString", "German");
    LanguageAudio::LoadSounds(true);
    EXPECT_FLOAT_EQ(LengthOf("hallo"), 1.25f);
    EXPECT_FLOAT_EQ(LengthOf("hello"), -1.0f);  // the English set is gone
    // "shared" exists in both places, 3 s long in English and 1 s outside the languages, so the
    // length shows which one was found.
    EXPECT_FLOAT_EQ(LengthOf("shared"), 1.0f);  // the non-language clip shows through
    LanguageAudio::ReleaseLanguageSounds();
    EXPECT_FLOAT_EQ(LengthOf("hallo"), -1.0f);
}

TEST_F(LanguageAudioTest, ADeferredLoadHappensInTheNextFrameEvenWhileGameTimeStands) {
    engine::Time::SetTimeScale(0.0f);
    LanguageAudio::LoadSounds(false, true);
    EXPECT_FLOAT_EQ(LengthOf("a"), -1.0f);
    // The deferred load must not wait on game time, which is stopped here.
    Step(2);
    EXPECT_FLOAT_EQ(LengthOf("a"), 1.0f);
}

TEST_F(LanguageAudioTest, SingleClipsLoadFromTheRootOfTheirSetInsideAFolder) {
    EXPECT_EQ(LanguageAudio::GetPath("Sounds/NonLanguage/", "a", ""), "Sounds/NonLanguage/a");
    EXPECT_EQ(LanguageAudio::GetPath("Sounds/MultiLanguage/", "x", "English"),
              "Sounds/MultiLanguage/English/x");

    LanguageAudio::LoadSoundByName("b", false);
    EXPECT_FLOAT_EQ(LengthOf("b"), 2.0f);
    LanguageAudio::LoadSoundByName("hello", true);
    EXPECT_FLOAT_EQ(LengthOf("HELLO"), 1.5f);
    EXPECT_FLOAT_EQ(LengthOf("a"), -1.0f);  // nothing else was loaded
}

}  // namespace
}  // namespace Audio
