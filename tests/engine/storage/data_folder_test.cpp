/*
 * Checks the order in which ResolveDataFolder looks for a folder: the chosen path, then
 * XDG_DATA_HOME, then .local/share under HOME, and an empty result with an error when none is set.
 * ScopedEnv changes the variables for one block at a time, so no case leaks into the next.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/testing/world_test.h"

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    // Kept as a pointer for the destructor, so the name must outlive this object, as a string
    // literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public engine::test::WorldTest {};

TEST_F(DataFolderTest, ChosenFolderElseTheUsersDataDirectory) {
    const auto base = harness().dataFolder();
    EXPECT_EQ(engine::ResolveDataFolder(base / "chosen"), base / "chosen");
    // The test never made this folder: resolving it creates it.
    EXPECT_TRUE(std::filesystem::is_directory(base / "chosen"));

    {
        ScopedEnv xdg("XDG_DATA_HOME", (base / "xdg").c_str());
        EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), base / "xdg" / "hayloft");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", base.c_str());
        EXPECT_EQ(engine::ResolveDataFolder(std::nullopt), base / ".local" / "share" / "hayloft");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        std::string error;
        EXPECT_FALSE(engine::ResolveDataFolder(std::nullopt, &error));
        EXPECT_NE(error.find("--data-dir"), std::string::npos);
    }
}

TEST_F(DataFolderTest, TheGameSeesItsDataFolderWithoutATrailingSlash) {
    EXPECT_EQ(engine::Application::persistentDataPath(), harness().dataFolder().string());
}

}  // namespace
