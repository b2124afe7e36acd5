#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/storage/backed_up_file.h"
#include "engine/storage/staged_file.h"
#include "engine/testing/world_test.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public engine::test::WorldTest {
  protected:
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(harness().dataFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path In(const std::string& name) { return harness().dataFolder() / name; }
};

TEST_F(AtomicFileTest, AWriteFailingHalfWayLeavesTheOldFileIntactAndNoTemporary) {
    const auto file = In("gamedata.bin");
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

// The save syncs its check file beside its own bytes and drops it when its own write fails: a
// staged file takes its place only when committed, and its failure is told only then.
TEST_F(AtomicFileTest, AStagedFileTakesItsPlaceOnlyWhenCommitted) {
    const auto file = In("gamedata.bin.check");
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
    {
        engine::StagedFile dropped = engine::StagedFile::Stage(file, "dropped");
        EXPECT_EQ(FolderEntries().size(), 2U);  // the file and the synced temporary
    }
    EXPECT_EQ(engine::ReadFile(file), "old");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"gamedata.bin.check"});

    engine::StagedFile moved = engine::StagedFile::Stage(file, "new");
    engine::StagedFile staged = std::move(moved);
    EXPECT_EQ(engine::ReadFile(file), "old");
    EXPECT_TRUE(staged.Commit());
    EXPECT_EQ(engine::ReadFile(file), "new");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"gamedata.bin.check"});

    std::optional<engine::StagedFile> failed;
    {
        engine::test::ScopedWriteFailure failure(1);
        failed.emplace(engine::StagedFile::Stage(file, "cut"));
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0U);
    EXPECT_FALSE(failed->Commit());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "(write)"));
    EXPECT_EQ(engine::ReadFile(file), "new");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"gamedata.bin.check"});
}

TEST_F(AtomicFileTest, ReportsAFolderThatDoesNotExist) {
    EXPECT_FALSE(engine::WriteFileAtomically(In("missing") / "file", "x"));
    std::string error;
    EXPECT_FALSE(engine::ReadFile(In("missing") / "file", &error));
    EXPECT_FALSE(error.empty());
}

// Read whole whatever its size, also one that states no size (the system's own files state 0).
TEST_F(AtomicFileTest, ReadsAFileWhole) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{200001}}) {
        std::string contents(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            contents[i] = static_cast<char>('a' + i % 23);
        }
        ASSERT_TRUE(engine::WriteFileAtomically(In("whole"), contents));
        EXPECT_EQ(engine::ReadFile(In("whole")), contents) << size << " bytes";
    }
    const std::optional<std::string> status = engine::ReadFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

// A folder, a named pipe or a device is neither read (a pipe would block the game for ever) nor
// replaced by a write (a rename over a device would destroy it).
TEST_F(AtomicFileTest, OnlyRegularFilesAreReadOrReplaced) {
    fs::create_directory(In("folder"));
    ASSERT_EQ(::mkfifo(In("pipe").c_str(), 0644), 0);
    struct Case {
        fs::path path;
        const char* kind;
    };
    std::vector<Case> cases = {{In("folder"), "a folder"}, {In("pipe"), "a named pipe"}};
    // A device of our own (the null device's numbers), where making one is allowed: were the write
    // to replace it, no real device would be lost.
    if (::mknod(In("device").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0) {
        cases.push_back({In("device"), "a device"});
    }
    EXPECT_EQ(engine::NotARegularFile("/dev/null"), "a device");
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::ReadFile(c.path, &error)) << c.kind;
        EXPECT_EQ(error, std::string("it is ") + c.kind + ", not a file");
        EXPECT_EQ(engine::NotARegularFile(c.path), c.kind);
        log().Clear();
        EXPECT_FALSE(engine::WriteFileAtomically(c.path, "x")) << c.kind;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, std::string("it is ") + c.kind)) << c.kind;
    }
    EXPECT_TRUE(fs::is_directory(In("folder")));
    EXPECT_TRUE(fs::is_fifo(In("pipe")));
    if (cases.size() == 3) {
        EXPECT_TRUE(fs::is_character_file(In("device")));
    }
    EXPECT_EQ(engine::NotARegularFile(In("missing")), std::nullopt);
    ASSERT_TRUE(engine::WriteFileAtomically(In("file"), "x"));
    EXPECT_EQ(engine::NotARegularFile(In("file")), std::nullopt);
}

// A process killed while writing leaves its temporary file; the next start removes it, but never
// one of a process still at work.
TEST_F(AtomicFileTest, TemporariesOfProcessesThatEndedAreRemoved) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::string(".gamedata.bin.new.tmp-") + std::to_string(child) + "-3";
    const std::string alive = std::string(".preferences.json.new.tmp-") + std::to_string(::getppid()) + "-1";
    for (const std::string& name : {dead, alive, std::string("gamedata.bin"), std::string(".notes.tmp-12x-1"),
                                    std::string("save.tmp-1-1")}) {
        std::ofstream(In(name)) << "x";
    }
    EXPECT_EQ(engine::RemoveDeadTemporaries(harness().dataFolder()), 1);
    const auto left = FolderEntries();
    EXPECT_EQ(std::count(left.begin(), left.end(), dead), 0);
    EXPECT_EQ(left.size(), 4u);
}

TEST_F(AtomicFileTest, ABackedUpFileKeepsThePreviousContentsAndNeverRotatesDamageOverTheBackup) {
    const engine::BackedUpFile file(In("prefs"), "The test file");
    const auto readable = [](const fs::path&, std::string_view bytes) {
        return bytes == "bad" ? std::optional<std::string>("it says bad") : std::nullopt;
    };
    ASSERT_TRUE(file.Write("one"));
    ASSERT_TRUE(file.Write("two"));
    EXPECT_EQ(engine::ReadFile(file.BackupFile()), "one");
    EXPECT_EQ(file.Load(readable)->bytes, "two");

    // The file is damaged: it goes aside and the backup reads; the next write keeps that backup.
    ASSERT_TRUE(engine::WriteFileAtomically(file.file(), "bad"));
    const auto loaded = file.Load(readable);
    EXPECT_EQ(loaded->path, file.BackupFile());
    EXPECT_EQ(loaded->bytes, "one");
    EXPECT_EQ(engine::ReadFile(In("prefs.damaged")), "bad");
    ASSERT_TRUE(file.Write("three"));
    EXPECT_EQ(engine::ReadFile(file.BackupFile()), "one");

    // A folder in the backup's place is set aside, so that writes still keep a backup.
    fs::remove(file.BackupFile());
    fs::create_directory(file.BackupFile());
    log().Clear();
    ASSERT_TRUE(file.Write("four"));
    EXPECT_EQ(engine::ReadFile(file.BackupFile()), "three");
    EXPECT_TRUE(fs::is_directory(In("prefs.bak.damaged")));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
