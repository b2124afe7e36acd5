#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/world_test.h"

namespace {

class AtomicFileTest : public engine::test::WorldTest {
  protected:
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(harness().dataFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicFileTest, AWriteFailingHalfWayLeavesTheOldFileIntactAndNoTemporary) {
    const auto file = harness().dataFolder() / "gamedata.bin";
    const std::string oldContents(1000, 'o');
    ASSERT_TRUE(engine::WriteFileAtomically(file, oldContents));
    {
        engine::test::ScopedWriteFailure failure(500);
        EXPECT_FALSE(engine::WriteFileAtomically(file, std::string(1000, 'n')));
    }
    EXPECT_EQ(engine::ReadFile(file), oldContents);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"gamedata.bin"});

    ASSERT_TRUE(engine::WriteFileAtomically(file, "new"));
    EXPECT_EQ(engine::ReadFile(file), "new");
}

TEST_F(AtomicFileTest, ReportsAFolderThatDoesNotExist) {
    EXPECT_FALSE(engine::WriteFileAtomically(harness().dataFolder() / "missing" / "file", "x"));
    std::string error;
    EXPECT_FALSE(engine::ReadFile(harness().dataFolder() / "missing" / "file", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
