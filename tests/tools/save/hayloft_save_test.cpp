/*
 * Runs the save tool on files written to a temporary folder and checks its exit status, its output
 * and the files it leaves behind. Good input makes a round trip: bytes made by the game's encoder
 * are dumped to JSON, built back to binary, then compared as a second dump, as a decoded game or
 * byte for byte. Input that cannot be read or built must end in status 1 with a single line on the
 * error stream, and a wrong command line in status 2. Tests that build also look at the output
 * path, since a failed run must leave nothing there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/serial/nrbf/writer.h"
#include "engine/storage/check_file.h"
#include "farm_map/save/save_codec.h"
#include "tests/support/save_sample.h"
#include "tests/support/save_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace {

namespace fs = std::filesystem;

using Outcome = hayloft::testing::ToolOutcome;

// GoogleTest makes a new fixture object for each test, so each has a TempDir of its own and names
// such as save.json and out.bin can be used again without clashes.
class HayloftSave : public ::testing::Test {
  protected:
    Outcome Tool(const std::string& arguments) {
        return hayloft::testing::RunTool(HAYLOFT_SAVE_TOOL, arguments, dir_);
    }

    // Gives the path back so that a call can stand directly inside a command line.
    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = dir_ / name;
        hayloft::testing::WriteBytes(path, bytes);
        return path;
    }
    fs::path WriteText(const std::string& name, const std::string& text) {
        return Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // The string is made from the whole byte range, so zero bytes inside a binary file are kept
    // and comparing two results compares the complete files.
    static std::string Text(const fs::path& path) {
        const auto bytes = hayloft::testing::ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    hayloft::testing::TempDir temp_;
    // A reference into temp_, which has to stay declared above it: members are initialised in the
    // order of their declaration.
    const fs::path& dir_ = temp_.Path();
};

// Compares the two dumps as text, then the decoded game with the first one, so a value lost on
// either the way out or the way back shows up.
TEST_F(HayloftSave, DumpOfWhatBuildWroteIsTheSameJson) {
    const auto game = hayloft::testing::SampleGame();
    const fs::path save = Write("gamedata.bin", SaveSystem::EncodeGameData(*game));
    const Outcome dump = Tool("dump " + save.string());
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"itemType\": \"Chest\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"$ref\": 1"), std::string::npos);  // the shared history record

    // The output is fed back unedited, so dump may print nothing but the JSON on its standard
    // output.
    const fs::path json = WriteText("save.json", dump.out);
    const fs::path built = dir_ / "built.bin";
    const Outcome build = Tool("build " + json.string() + " " + built.string());
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(Tool("dump " + built.string()).out, dump.out);

    // The game reads what build wrote, with its sharing.
    const std::string bytes = Text(built);
    const auto back = SaveSystem::DecodeGameData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // An empty string means no difference; otherwise the failure message shows where the two games
    // part.
    EXPECT_EQ(hayloft::testing::FirstDifference(hayloft::testing::SaveText::Of(*back),
                                                hayloft::testing::SaveText::Of(*game)),
              "");
}

// One text is JSON and the other is not, and both must come back byte for byte. The second pass
// also builds over the built.pso left by the first.
TEST_F(HayloftSave, DataAssetFilesRoundTrip) {
    for (const std::string& text :
         {std::string(R"({"warehouses":[{"id":0,"name":1}]})"), std::string("not json")}) {
        const fs::path asset = Write("Main_Asset.pso", engine::nrbf::WriteString(text));
        const Outcome dump = Tool("dump " + asset.string());
        ASSERT_EQ(dump.status, 0) << dump.err;
        const fs::path json = WriteText("asset.json", dump.out);
        const fs::path built = dir_ / "built.pso";
        ASSERT_EQ(Tool("build " + json.string() + " " + built.string()).status, 0);
        EXPECT_EQ(Text(built), Text(asset));
    }
}

TEST_F(HayloftSave, BadInputIsOneLineAndStatusOne) {
    const auto whole = SaveSystem::EncodeGameData(*hayloft::testing::SampleGame());
    // Keeps the first 100 bytes, which needs the encoded sample to be at least that long.
    const fs::path cut = Write("cut.bin", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 100));
    const fs::path empty = Write("empty.bin", {});
    const fs::path noise = WriteText("noise.bin", "hello, this is no save");
    // Writes the file at once and returns its path as text, ready to be joined into the command.
    const auto json = [&](const std::string& name, const std::string& text) {
        return WriteText(name, text).string();
    };
    const std::string out = (dir_ / "out.bin").string();
    // All the input files are written while this array is being filled, before the first run, so
    // each needs its own name: a repeated one would keep only the last text. In f.json the level
    // is 4294967296, which is 2^32 and so one more than an unsigned 32-bit number can hold.
    const std::string cases[] = {
        "dump " + (dir_ / "missing.bin").string(),
        "dump " + empty.string(),
        "dump " + cut.string(),
        "dump " + noise.string(),
        "build " + json("a.json", "{not json") + " " + out,
        "build " + json("b.json", "[1]") + " " + out,
        "build " + json("c.json", R"({"$type": "SaveSystem.Tractor"})") + " " + out,
        "build " + json("d.json", R"({"$type": "SaveSystem.ObjectData", "lvl": 1})") + " " + out,
        "build " + json("e.json", R"({"$type": "SaveSystem.ObjectData", "level": "high"})") + " " + out,
        "build " + json("f.json", R"({"$type": "SaveSystem.ObjectData", "level": 4294967296})") + " " + out,
        "build " + json("g.json", R"({"$type": "SaveSystem.ObjectData", "itemType": "Tractor"})") + " " + out,
        "build " + json("h.json", R"({"$type": "SaveSystem.GridItemMetaData", "objectData": {"$ref": 3}})") +
            " " + out,
        "build " +
            json(
                "i.json",
                R"({"$type": "SaveSystem.GridItemMetaData", "objectData": {"$type": "SaveSystem.AreaLockData"}})") +
            " " + out,
        "build " + json("j.json", R"({"$type": "System.String", "json": 1, "text": "x"})") + " " + out,
        "build " + (dir_ / "missing.json").string() + " " + out,
        "build " + json("k.json", "{}") + " " + (dir_ / "no" / "such" / "dir.bin").string(),
    };
    for (const std::string& arguments : cases) {
        const Outcome run = Tool(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        // With a start position of 0, rfind matches only at the very beginning, so this is a test
        // of the prefix.
        EXPECT_EQ(run.err.rfind("hayloft-save: ", 0), 0u) << arguments << ": " << run.err;
        // The first line break must be the last character, which means exactly one finished line.
        // An empty text would also satisfy this, as npos equals size() - 1 for size 0; the prefix
        // check above rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
    }
    // The builds that name this path share it, so one look after the loop covers them all.
    EXPECT_FALSE(fs::exists(out));
}

// The usage is wrong: status 2, as the game gives, with the usage.
TEST_F(HayloftSave, AUsageErrorIsStatusTwo) {
    // In turn: no command, a missing operand, an unknown command, one operand too few and one too
    // many. None of the files named has to exist, as the command line is refused first.
    for (const std::string arguments : {"", "dump", "frobnicate x", "build only-one", "dump a b"}) {
        const Outcome run = Tool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.err.rfind("hayloft-save: usage: hayloft-save dump FILE", 0), 0u) << run.err;
    }
}

// Input made to hurt: nested past any save, a container that holds itself (leak-checked by the
// sanitizer's run of the tool), a huge word, things that are no file. One short line, status 1.
TEST_F(HayloftSave, HostileInputIsOneShortLine) {
    // The brackets balance, so the text is well formed and only its depth of 100000 is out of the
    // ordinary.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string out = (dir_ / "out.bin").string();
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a tool that
    // simply opened it would hang the test.
    const fs::path pipe = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(dir_ / "folder");
    const std::string cases[] = {
        "build " +
            WriteText("deep.json", R"({"$type": "SaveSystem.GameData", "areaItemsData": )" + deep + "}")
                .string() +
            " " + out,
        "build " +
            WriteText("cycle.json",
                      R"({"$type": "SaveSystem.GameData", "areaItemsData": [
                           {"$type": "SaveSystem.ContainerItemData", "$id": 1, "items": [{"$ref": 1}]}]})")
                .string() +
            " " + out,
        "build " +
            WriteText("word.json", R"({"$type": ")" + std::string(10'000'000, 'x') + R"("})").string() + " " +
            out,
        "dump " + pipe.string(),
        "dump " + (dir_ / "folder").string(),
        "build " + WriteText("k.json", "{}").string() + " " + pipe.string(),
    };
    for (const std::string& arguments : cases) {
        const Outcome run = Tool(arguments);
        const std::string shown = arguments.substr(0, 60);
        EXPECT_EQ(run.status, 1) << shown;
        EXPECT_EQ(run.err.rfind("hayloft-save: ", 0), 0u) << shown << ": " << run.err.substr(0, 300);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown;
        // The type name in word.json is ten million characters long, so a message that quoted it
        // whole would break this limit.
        EXPECT_LT(run.err.size(), 1000u) << shown;
    }
    // Index 1 is the cycle.json case, where the container with id 1 lists itself as an item;
    // reordering the array means changing this index.
    EXPECT_NE(Tool(cases[1]).err.find("cannot contain itself"), std::string::npos);
    // Has to come before the last build of this test, which does write to this path.
    EXPECT_FALSE(fs::exists(out));
    // Building onto the pipe must not replace it with an ordinary file.
    EXPECT_TRUE(fs::is_fifo(pipe));

    // A data-asset file whose text nests too deeply to print is shown as its text, and built back.
    const fs::path asset = Write("Main_Deep.pso", engine::nrbf::WriteString(deep));
    const Outcome dump = Tool("dump " + asset.string());
    ASSERT_EQ(dump.status, 0) << dump.err.substr(0, 300);
    EXPECT_NE(dump.out.find("\"text\": \"[[[["), std::string::npos);
    ASSERT_EQ(Tool("build " + WriteText("deep-asset.json", dump.out).string() + " " + out).status, 0);
    EXPECT_EQ(Text(out), Text(asset));
}

// A save built into a data folder is written with its check values, so the game reads it as its own.
TEST_F(HayloftSave, ABuiltSaveComesWithItsCheckValues) {
    const fs::path json = WriteText("save.json", R"({"$type": "SaveSystem.GameData"})");
    const fs::path save = dir_ / "gamedata.bin";
    ASSERT_EQ(Tool("build " + json.string() + " " + save.string()).status, 0);
    // The suffix is added to the full file name, giving gamedata.bin.check beside the save.
    const std::string check = Text(save.string() + ".check");
    // The value is worked out from the finished file's bytes, so the check file has to match what
    // is really on disk.
    EXPECT_EQ(check, "hayloft-check 1\n" + engine::CheckFile::ValueOf(Text(save)) + "\n");
    // A data-asset file has none.
    ASSERT_EQ(Tool("build " + WriteText("asset.json", R"({"$type": "System.String", "text": "x"})").string() +
                   " " + (dir_ / "Main_X.pso").string())
                  .status,
              0);
    EXPECT_FALSE(fs::exists(dir_ / "Main_X.pso.check"));
}

}  // namespace
