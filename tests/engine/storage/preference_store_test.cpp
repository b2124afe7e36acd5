#include "engine/storage/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/storage/atomic_file.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Preferences;

class PreferencesTest : public engine::test::WorldTest {
  protected:
    fs::path File() { return harness().dataFolder() / "preferences.json"; }
    fs::path Backup() { return File().string() + ".bak"; }
    fs::path Aside() { return File().string() + ".damaged"; }
    // Restarts the game on a preferences file with this text (and this backup, when given).
    void RestartOnFile(const std::string& text, const std::string& backup = "") {
        harness().Quit();  // the quit's save comes before the files are replaced
        std::ofstream(File()) << text;
        fs::remove(Backup());
        if (!backup.empty()) {
            std::ofstream(Backup()) << backup;
        }
        log().Clear();
        Restart();
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartOfTheEngine) {
    Preferences::SetInt("CurrentLevel", 7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("realtime_timers", R"({"timersData":[]})");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    Restart();  // quitting saves

    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("realtime_timers"), R"({"timersData":[]})");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    const auto text = engine::ReadFile(File());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"volume\": 0.1"), std::string::npos) << *text;
}

// A value read as another type is converted where nothing is lost, and kept so; otherwise it is
// dropped with one warning, and the key is missing (never read as a default that is then stored).
TEST_F(PreferencesTest, AValueReadAsAnotherTypeIsConvertedOnlyWhenExact) {
    const struct {
        const char* file;  // the key's value in the file
        const char* readAs;
        std::optional<std::string> expected;  // what the read gives, as text; empty: dropped
    } cases[] = {
        {"45.0", "int", "45"},
        {"45", "int", "45"},
        {R"("45")", "int", "45"},
        {"-3e2", "int", "-300"},
        {"true", "int", "1"},
        {"45.5", "int", std::nullopt},
        {R"("lots")", "int", std::nullopt},
        {R"("45 ")", "int", std::nullopt},
        {"3e9", "int", std::nullopt},
        {"7", "float", "7"},
        {R"("0.25")", "float", "0.25"},
        {"16777217", "float", std::nullopt},
        {R"("x")", "float", std::nullopt},
        {"7", "string", "7"},
        {"0.5", "string", "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " read as " + c.readAs);
        RestartOnFile(std::string(R"({"Coins": )") + c.file + "}");
        std::optional<std::string> read;
        if (std::string(c.readAs) == "int") {
            if (const auto value = world().preferences().FindInt("Coins")) {
                read = std::to_string(*value);
            }
        } else if (std::string(c.readAs) == "float") {
            if (const auto value = world().preferences().FindFloat("Coins")) {
                std::ostringstream text;
                text << *value;
                read = text.str();
            }
        } else {
            read = world().preferences().FindString("Coins");
        }
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(Preferences::HasKey("Coins"), c.expected.has_value());
        EXPECT_EQ(log().Count(LogLevel::Warning), c.expected ? 0u : 1u);
        // What is kept is written back as read; a dropped value is not written at all.
        ASSERT_TRUE(Preferences::Save());
        const auto written = engine::ReadFile(File());
        EXPECT_EQ(written->find("Coins") != std::string::npos, c.expected.has_value()) << *written;
    }
}

TEST_F(PreferencesTest, ADroppedValueIsTakenFromTheBackupWhenThatOneReads) {
    RestartOnFile(R"({"Coins": "lots", "Seeds": 3.5})", R"({"Coins": 40.0, "Seeds": "x"})");
    EXPECT_EQ(Preferences::GetInt("Coins", -1), 40);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "the backup's 40 is used instead"));
    EXPECT_EQ(Preferences::GetInt("Seeds", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("Seeds"));
}

// Whatever the damage, the file is moved aside with one error line and the backup is read; without a
// backup the game starts with defaults. Something that is no file is never waited on.
TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndTheBackupIsRead) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"cut short", [](const fs::path& file) { std::ofstream(file) << R"({"Coins": 5)"; }},
        {"not an object", [](const fs::path& file) { std::ofstream(file) << "[1, 2]"; }},
        {"nested 100,000 deep",
         [](const fs::path& file) {
             std::ofstream(file) << R"({"Coins": )" << std::string(100000, '[') << std::string(100000, ']')
                                 << "}";
         }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    };
    for (const bool withBackup : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withBackup ? " with a backup" : " alone"));
            harness().Quit();
            for (const fs::path& path : {File(), Backup(), Aside()}) {
                fs::remove_all(path);
            }
            c.damage(File());
            if (withBackup) {
                std::ofstream(Backup()) << R"({"Coins": 40})";
            }
            log().Clear();
            Restart();
            EXPECT_EQ(Preferences::GetInt("Coins", -1), withBackup ? 40 : -1);
            EXPECT_EQ(log().Count(LogLevel::Error), 1u);
            EXPECT_TRUE(log().Contains(LogLevel::Error, "is damaged"));
            EXPECT_TRUE(fs::exists(fs::symlink_status(Aside())));
            // The next save writes a good file and keeps the damaged one.
            ASSERT_TRUE(Preferences::Save());
            EXPECT_EQ(engine::ReadFile(File())->find("\"Coins\": 40") != std::string::npos, withBackup);
            EXPECT_TRUE(fs::exists(fs::symlink_status(Aside())));
        }
    }
}

TEST_F(PreferencesTest, TwoDamagedStartsInARowKeepBothCopies) {
    RestartOnFile(R"({"coins": 5)");
    ASSERT_TRUE(Preferences::Save());
    RestartOnFile("[1, 2]");
    EXPECT_EQ(engine::ReadFile(Aside()), R"({"coins": 5)");
    EXPECT_EQ(engine::ReadFile(File().string() + ".damaged-2"), "[1, 2]");
}

TEST_F(PreferencesTest, ASaveKeepsThePreviousFileAsTheBackup) {
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("Coins", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_NE(engine::ReadFile(Backup())->find("\"Coins\": 1"), std::string::npos);
    EXPECT_NE(engine::ReadFile(File())->find("\"Coins\": 2"), std::string::npos);
}

// An unchanged save writes nothing (the backup stays the file before the last change); a file
// gone from the disk is written again.
TEST_F(PreferencesTest, ASaveOfUnchangedValuesLeavesTheFilesAsTheyAre) {
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("Coins", 2);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(Preferences::Save());
    EXPECT_NE(engine::ReadFile(Backup())->find("\"Coins\": 1"), std::string::npos);

    fs::remove(File());
    ASSERT_TRUE(Preferences::Save());
    EXPECT_NE(engine::ReadFile(File())->find("\"Coins\": 2"), std::string::npos);

    RestartOnFile(R"({"Coins": 3})");
    ASSERT_TRUE(Preferences::Save());  // the store writes its own form of the values read
    EXPECT_NE(engine::ReadFile(File())->find("\"Coins\": 3"), std::string::npos);
    EXPECT_EQ(engine::ReadFile(Backup()), R"({"Coins": 3})");
}

TEST_F(PreferencesTest, UnusableEntriesAreDroppedAndTheRestKept) {
    RestartOnFile(
        R"({"coins": 5, "flag": true, "big": 99999999999, "none": null, "list": [1], "name": "x"})");
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Preferences::GetString("name"), "x");
    EXPECT_EQ(Preferences::GetInt("flag"), 1);
    for (const char* key : {"big", "none", "list"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
        EXPECT_TRUE(log().Contains(LogLevel::Warning, std::string("dropped key '") + key + "'")) << key;
    }
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheOldFile) {
    Preferences::SetInt("coins", 1);
    ASSERT_TRUE(Preferences::Save());
    const auto before = engine::ReadFile(File());
    Preferences::SetInt("coins", 2);
    {
        engine::test::ScopedWriteFailure diskFull(4);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(engine::ReadFile(File()), before);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Could not write"));
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    Preferences::SetFloat("speed", 1.5f);
    Preferences::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Preferences::GetFloat("speed"), 1.5f);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "cannot be stored"));
}

}  // namespace
