/*
 * Covers the audio settings and the preferences they are kept in. Values are read from the
 * preferences once per run and then held in memory, while each setter writes its value through at
 * once. The tests check the defaults, that single read, and a round trip through the saved file
 * and a restart.
 */
#include "foundation/audio/audio_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/preferences.h"
#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class AudioSettingsTest : public hayloft::testing::AudioTest {};

TEST_F(AudioSettingsTest, DefaultsWithoutStoredSettings) {
    EXPECT_TRUE(AudioSettings::IsMusicEnabled());
    EXPECT_TRUE(AudioSettings::IsSoundsEnabled());
    EXPECT_FLOAT_EQ(AudioSettings::GetMusicVol(), 1.0f);
    EXPECT_FLOAT_EQ(AudioSettings::GetSoundsVol(), 1.0f);
    EXPECT_EQ(AudioSettings::GetCurrentLang(), -1);
}

TEST_F(AudioSettingsTest, StoredSettingsAreReadOncePerRun) {
    engine::Preferences::SetInt("music_on", 0);
    engine::Preferences::SetInt("sounds_on", 0);
    engine::Preferences::SetFloat("music_vol", 0.3f);
    engine::Preferences::SetFloat("sounds_vol", 0.6f);
    engine::Preferences::SetInt("CurrentLanguage", 4);
    // The first read of this run, so the values stored above must all be in place before it.
    AudioSettings::UpdateSettings();
    EXPECT_FALSE(AudioSettings::IsMusicEnabled());
    EXPECT_FALSE(AudioSettings::IsSoundsEnabled());
    EXPECT_FLOAT_EQ(AudioSettings::GetMusicVol(), 0.3f);
    EXPECT_FLOAT_EQ(AudioSettings::GetSoundsVol(), 0.6f);
    EXPECT_EQ(AudioSettings::GetCurrentLang(), 4);

    engine::Preferences::SetInt("music_on", 1);
    AudioSettings::UpdateSettings();
    EXPECT_FALSE(AudioSettings::IsMusicEnabled());  // already read in this run
}

TEST_F(AudioSettingsTest, ChangesAreSavedAtOnceAndReadBackInTheNextRun) {
    EXPECT_TRUE(AudioSettings::EnableMusic(false));
    EXPECT_TRUE(AudioSettings::EnableSounds(false));
    EXPECT_TRUE(AudioSettings::SetMusicVol(0.25f));
    EXPECT_TRUE(AudioSettings::SetSoundsVol(0.75f));
    EXPECT_TRUE(AudioSettings::SetCurrentLang(2));
    // The fallback of -5 is a value no switch stores, so a missing key can't pass for the expected
    // 0.
    EXPECT_EQ(engine::Preferences::GetInt("music_on", -5), 0);
    EXPECT_EQ(engine::Preferences::GetInt("sounds_on", -5), 0);

    // Written to the file at once, not only at quit.
    std::ifstream file(harness().dataFolder() / "preferences.json");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Looks for the key names only, so the way numbers are written in the file doesn't matter. The
    // values are compared after the restart.
    for (const char* key : {"music_on", "sounds_on", "music_vol", "sounds_vol", "CurrentLanguage"}) {
        EXPECT_NE(saved.find(key), std::string::npos) << key;
    }

    // Ends the run and with it the values held in memory, so the checks below depend on what was
    // stored.
    Restart();
    EXPECT_FALSE(AudioSettings::IsMusicEnabled());
    EXPECT_FALSE(AudioSettings::IsSoundsEnabled());
    EXPECT_FLOAT_EQ(AudioSettings::GetMusicVol(), 0.25f);
    EXPECT_FLOAT_EQ(AudioSettings::GetSoundsVol(), 0.75f);
    EXPECT_EQ(AudioSettings::GetCurrentLang(), 2);
}

}  // namespace
}  // namespace Audio
