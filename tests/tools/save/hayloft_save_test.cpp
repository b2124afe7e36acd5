#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/serial/nrbf/writer.h"
#include "farm_map/save/save_codec.h"
#include "tests/support/save_sample.h"
#include "tests/support/save_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace {

namespace fs = std::filesystem;

using Outcome = hayloft::testing::ToolOutcome;

class HayloftSave : public ::testing::Test {
  protected:
    Outcome Tool(const std::string& arguments) {
        return hayloft::testing::RunTool(HAYLOFT_SAVE_TOOL, arguments, dir_);
    }

    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = dir_ / name;
        hayloft::testing::WriteBytes(path, bytes);
        return path;
    }
    fs::path WriteText(const std::string& name, const std::string& text) {
        return Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    static std::string Text(const fs::path& path) {
        const auto bytes = hayloft::testing::ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    hayloft::testing::TempDir temp_;
    const fs::path& dir_ = temp_.Path();
};

TEST_F(HayloftSave, DumpOfWhatBuildWroteIsTheSameJson) {
    const auto game = hayloft::testing::SampleGame();
    const fs::path save = Write("gamedata.bin", SaveSystem::EncodeGameData(*game));
    const Outcome dump = Tool("dump " + save.string());
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"itemType\": \"Chest\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"$ref\": 1"), std::string::npos);  // the shared history record

    const fs::path json = WriteText("save.json", dump.out);
    const fs::path built = dir_ / "built.bin";
    const Outcome build = Tool("build " + json.string() + " " + built.string());
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(Tool("dump " + built.string()).out, dump.out);

    // The game reads what build wrote, with its sharing.
    const std::string bytes = Text(built);
    const auto back = SaveSystem::DecodeGameData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(hayloft::testing::FirstDifference(hayloft::testing::SaveText::Of(*back),
                                                hayloft::testing::SaveText::Of(*game)),
              "");
}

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
    const fs::path cut = Write("cut.bin", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 100));
    const fs::path empty = Write("empty.bin", {});
    const fs::path noise = WriteText("noise.bin", "hello, this is no save");
    const auto json = [&](const std::string& name, const std::string& text) {
        return WriteText(name, text).string();
    };
    const std::string out = (dir_ / "out.bin").string();
    const std::string cases[] = {
        "",
        "dump",
        "frobnicate x",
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
        EXPECT_EQ(run.err.rfind("hayloft-save: ", 0), 0u) << arguments << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
    }
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
