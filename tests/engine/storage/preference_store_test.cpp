#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/atomic_file.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"

namespace {

class PreferencesTest : public engine::test::WorldTest {
  protected:
    std::filesystem::path File() { return harness().dataFolder() / "preferences.json"; }
    // Restarts the game on a preferences file with this text.
    void RestartOnFile(const std::string& text) {
        harness().Quit();  // the quit's save comes before the file is replaced
        std::ofstream(File()) << text;
        Restart();
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartOfTheEngine) {
    engine::Preferences::SetInt("CurrentLevel", 7);
    engine::Preferences::SetFloat("volume", 0.1f);
    engine::Preferences::SetString("realtime_timers", R"({"timersData":[]})");
    engine::Preferences::SetInt("gone", 1);
    engine::Preferences::DeleteKey("gone");

    Restart();  // quitting saves

    EXPECT_EQ(engine::Preferences::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(engine::Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(engine::Preferences::GetString("realtime_timers"), R"({"timersData":[]})");
    EXPECT_FALSE(engine::Preferences::HasKey("gone"));
    const auto text = engine::ReadFile(File());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"volume\": 0.1"), std::string::npos) << *text;
}

TEST_F(PreferencesTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    engine::Preferences::SetInt("coins", 5);
    EXPECT_EQ(engine::Preferences::GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(engine::Preferences::GetString("coins", "none"), "none");
    EXPECT_EQ(engine::Preferences::GetInt("missing", -1), -1);
    engine::Preferences::SetString("coins", "many");  // a key holds one type at a time
    EXPECT_EQ(engine::Preferences::GetInt("coins", -1), -1);
    engine::Preferences::DeleteAll();
    EXPECT_FALSE(engine::Preferences::HasKey("coins"));
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndTheGameStartsWithDefaults) {
    // Two damaged starts in a row: the second never overwrites the first one's copy.
    const std::string damaged[] = {R"({"coins": 5)", R"([1, 2])"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        log().Clear();
        RestartOnFile(text);
        EXPECT_FALSE(engine::Preferences::HasKey("coins"));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "are damaged"));
        engine::Preferences::SetInt("coins", 1);
        ASSERT_TRUE(engine::Preferences::Save());
    }
    EXPECT_EQ(engine::ReadFile(harness().dataFolder() / "preferences.json.damaged"), damaged[0]);
    EXPECT_EQ(engine::ReadFile(harness().dataFolder() / "preferences.json.damaged-1"), damaged[1]);
}

TEST_F(PreferencesTest, UnusableEntriesAreDroppedAndTheRestKept) {
    RestartOnFile(R"({"coins": 5, "flag": true, "big": 99999999999, "name": "x"})");
    EXPECT_EQ(engine::Preferences::GetInt("coins"), 5);
    EXPECT_EQ(engine::Preferences::GetString("name"), "x");
    EXPECT_FALSE(engine::Preferences::HasKey("flag"));
    EXPECT_FALSE(engine::Preferences::HasKey("big"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "dropped key 'flag'"));
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheOldFile) {
    engine::Preferences::SetInt("coins", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    const auto before = engine::ReadFile(File());
    engine::Preferences::SetInt("coins", 2);
    {
        engine::test::ScopedWriteFailure diskFull(4);
        EXPECT_FALSE(engine::Preferences::Save());
    }
    EXPECT_EQ(engine::ReadFile(File()), before);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Could not write"));
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    engine::Preferences::SetFloat("speed", 1.5f);
    engine::Preferences::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(engine::Preferences::GetFloat("speed"), 1.5f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "cannot be stored"));
}

}  // namespace
