// The game run as a hostile tester runs it: killed by its pid between a merge and the next save
// point, started twice on one data folder, stopped by signals in the middle of a long script, and
// started on data folders where files are damaged or are no files at all. Each case runs the real
// `hayloft` binary and takes a few seconds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

#if defined(HAYLOFT_EXECUTABLE) && defined(HAYLOFT_SAVE_TOOL)

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A run of the game: its pid, its standard output as it comes, its standard error in a file.
class Game {
  public:
    Game(const std::vector<std::string>& args, const fs::path& errFile) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, STDERR_FILENO);
            ::close(out[0]);
            std::vector<char*> argv{const_cast<char*>(HAYLOFT_EXECUTABLE)};
            for (const std::string& arg : args) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(HAYLOFT_EXECUTABLE, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        out_ = out[0];
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~Game() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            (void)Wait(std::chrono::seconds(10));
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }

    // True once a line of standard output contains `text`, false when the game ended or time ran out.
    bool WaitForOutput(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            char buffer[4096];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n > 0) {
                printed_.append(buffer, static_cast<std::size_t>(n));
                if (printed_.find(text) != std::string::npos) {
                    return true;
                }
                continue;
            }
            if (n == 0) {
                return false;  // the game closed its output: it ended
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The exit status, or empty when the game is still running after `limit` (or was killed).
    std::optional<int> Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = Clock::now() + limit;
        while (!status_ && Clock::now() < end) {
            int raw = 0;
            if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

    // Everything the game printed, once it has ended.
    [[nodiscard]] const std::string& ReadToEnd() {
        (void)WaitForOutput("\x01", std::chrono::seconds(30));  // never printed: reads up to the end
        return printed_;
    }
    [[nodiscard]] const std::string& printed() const { return printed_; }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string printed_;
    std::optional<int> status_;
};

class HostileRunTest : public ::testing::Test {
  protected:
    fs::path Data() const { return dir_.Path() / "data"; }
    fs::path Err() const { return dir_.Path() / "stderr.txt"; }
    std::string ErrText() const { return Text(Err()); }

    static std::string Text(const fs::path& file) {
        const auto bytes = hayloft::testing::ReadBytes(file);
        return {bytes.begin(), bytes.end()};
    }
    fs::path Script(const std::string& name, const std::string& text) const {
        const fs::path file = dir_.Path() / name;
        std::ofstream(file) << text;
        return file;
    }
    // A save made with the save tool holding one item of no sort for each "TYPE LEVEL GX GY".
    void SaveOf(const std::vector<std::string>& items) const {
        fs::create_directories(Data());
        std::string json = R"({"$type": "SaveSystem.GameData", "areaItemsData": [)";
        int n = 0;
        for (const std::string& item : items) {
            char type[64];
            int level = 0;
            int x = 0;
            int y = 0;
            std::sscanf(item.c_str(), "%63s %d %d %d", type, &level, &x, &y);
            json += n == 0 ? "" : ",";
            ++n;
            json +=
                    std::string(R"({"$type": "SaveSystem.AreaItemData", "gridPosition": [)") +
                    std::to_string(x) + ", " + std::to_string(y) + R"(], "level": )" + std::to_string(level) +
                    R"(, "itemType": ")" + type + R"(", "itemSort": "None", "ObjectData+_guid": "item-)" +
                    std::to_string(n) + "\"}";
        }
        json += "]}";
        const fs::path file = dir_.Path() / "save.json";
        std::ofstream(file) << json;
        const std::string command = std::string(HAYLOFT_SAVE_TOOL) + " build " + file.string() + " " +
                                    (Data() / "gamedata.bin").string();
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // The items a fresh run lists, one "item ..." line each.
    std::string Items() const {
        Game list({"--headless", "--script", Script("list.txt", "print items\nquit\n").string(), "--data-dir",
                   Data().string()},
                  dir_.Path() / "list-stderr.txt");
        const std::string printed = list.ReadToEnd();
        EXPECT_EQ(list.Wait(), 0) << Text(dir_.Path() / "list-stderr.txt");
        return printed;
    }
    // A preference's whole number as the file holds it, or empty.
    std::optional<int> Preference(const std::string& key) const {
        const std::string text = Text(Data() / "preferences.json");
        const std::string label = "\"" + key + "\": ";
        const std::size_t at = text.find(label);
        if (at == std::string::npos) {
            return std::nullopt;
        }
        return std::atoi(text.c_str() + at + label.size());
    }

    hayloft::testing::TempDir dir_;
};

// Killed by its pid right after a merge and long before any save point: the merge's seeds and the
// merged item reach the disk together.
TEST_F(HostileRunTest, AKillAfterAMergeLeavesTheMapAndTheBalancesAgreeing) {
    SaveOf({"Berries 1 10 12", "Berries 1 11 12", "Berries 1 14 12"});
    Game game({"--headless", "--data-dir", Data().string(), "--script",
               Script("merge.txt", "drag-cell 14 12 12 12 1\nwait 0.5\nprint items\nwait 3600\n").string()},
              Err());
    ASSERT_TRUE(game.WaitForOutput("item Berries None 2 12 12")) << game.printed() << ErrText();
    ASSERT_EQ(::kill(game.pid(), SIGKILL), 0);
    EXPECT_EQ(game.Wait(), 128 + SIGKILL);

    const std::optional<int> seeds = Preference("Seeds");
    ASSERT_TRUE(seeds.has_value()) << Text(Data() / "preferences.json");
    EXPECT_GT(*seeds, 0);
    EXPECT_EQ(Items(), "item Berries None 2 12 12\n");
}

// A second game on the same data folder says which process holds it and exits with 1; once the
// first has ended (a stop signal ends a script as a quit does, with its saves), the folder is free.
TEST_F(HostileRunTest, TwoGamesOnOneFolderAreRefusedAndAStopSignalEndsAScriptWithItsSaves) {
    SaveOf({"Crystal 1 16 10"});
    Game first({"--headless", "--data-dir", Data().string(), "--script",
                Script("long.txt", "drag-cell 16 10 14 13 1\nwait 0.5\nprint items\nwait 3000\n").string()},
               Err());
    ASSERT_TRUE(first.WaitForOutput("item Crystal None 1 14 13")) << first.printed() << ErrText();

    Game second({"--headless", "--frames", "1", "--data-dir", Data().string()}, dir_.Path() / "second.txt");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(Text(dir_.Path() / "second.txt")
                  .find("is in use by the game's process " + std::to_string(first.pid())),
              std::string::npos)
        << Text(dir_.Path() / "second.txt");

    ASSERT_EQ(::kill(first.pid(), SIGTERM), 0);
    EXPECT_EQ(first.Wait(std::chrono::seconds(10)), 1);
    EXPECT_NE(ErrText().find("long.txt:4: stopped by SIGTERM"), std::string::npos) << ErrText();
    // The move was saved by the quit, not by a balance: the stop did save.
    EXPECT_EQ(Items(), "item Crystal None 1 14 13\n");
}

// Files that are damaged or no files at all, where the game keeps its own: it starts, never waits,
// sets them aside and saves again.
TEST_F(HostileRunTest, AStartOnDamagedFilesAndThingsThatAreNoFilesNeverHangs) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* aside;  // what is kept aside, relative to the data folder
    } cases[] = {
        {"a named pipe as the save",
         [](const fs::path& data) {
             fs::remove(data / "gamedata.bin");
             ASSERT_EQ(::mkfifo((data / "gamedata.bin").c_str(), 0644), 0);
         },
         "gamedata.bin.damaged"},
        {"a folder as the backup",
         [](const fs::path& data) { fs::create_directory(data / "gamedata.bin.bak"); },
         "gamedata.bin.bak.damaged"},
        {"preferences nested 100,000 deep",
         [](const fs::path& data) {
             std::ofstream(data / "preferences.json")
                 << R"({"Coins": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
         },
         "preferences.json.damaged"},
        {"a folder as the preferences",
         [](const fs::path& data) { fs::create_directory(data / "preferences.json"); },
         "preferences.json.damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        SaveOf({"Crystal 1 16 10"});
        c.damage(Data());
        // Left by a game killed while writing; removed at the start.
        const fs::path left = Data() / ".gamedata.bin.new.tmp-999999999-1";
        std::ofstream(left) << "half";
        Game game({"--headless", "--frames", "120", "--data-dir", Data().string()}, Err());
        ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << ErrText();
        EXPECT_TRUE(fs::exists(fs::symlink_status(Data() / c.aside))) << ErrText();
        EXPECT_FALSE(fs::exists(left));
        EXPECT_TRUE(fs::is_regular_file(Data() / "gamedata.bin"));
        EXPECT_TRUE(fs::is_regular_file(Data() / "preferences.json"));
    }
}

// A screenshot never replaces what is no regular file, and a script must be a file.
TEST_F(HostileRunTest, ScreenshotsWriteOnlyRegularFilesAndAScriptMustBeAFile) {
    fs::create_directories(Data());
    const fs::path pipe = dir_.Path() / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::vector<fs::path> places{pipe, dir_.Path()};
    // A device of our own, where making one is allowed: no real device is at stake.
    if (::mknod((dir_.Path() / "device.png").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0) {
        places.push_back(dir_.Path() / "device.png");
    }
    for (const fs::path& place : places) {
        SCOPED_TRACE(place.string());
        Game shot({"--headless", "--screenshot", place.string(), "--data-dir", Data().string()}, Err());
        EXPECT_EQ(shot.Wait(), 1);
        EXPECT_NE(ErrText().find(", not a file: nothing written"), std::string::npos) << ErrText();
        Game scripted({"--headless", "--data-dir", Data().string(), "--script",
                       Script("shot.txt", "frames 1\nscreenshot " + place.string() + "\nquit\n").string()},
                      Err());
        EXPECT_EQ(scripted.Wait(), 1);
        EXPECT_NE(ErrText().find("shot.txt:2: the screenshot"), std::string::npos) << ErrText();
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(dir_.Path()));

    Game folder({"--headless", "--script", dir_.Path().string(), "--data-dir", Data().string()}, Err());
    EXPECT_EQ(folder.Wait(), 1);
    EXPECT_NE(ErrText().find("it is a folder, not a file"), std::string::npos) << ErrText();
}

}  // namespace

#endif
