// The save format against the standard binary formatter, run by the C# peer in save_peer/.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "farm_map/save/container_item_data.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/save_codec.h"
#include "tests/support/save_sample.h"
#include "tests/support/save_text.h"
#include "tests/support/temp_folder.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;
using hayloft::testing::FirstDifference;
using hayloft::testing::SaveText;

class SaveInterop : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef HAYLOFT_SAVE_PEER
        FAIL() << "the C# peer was not built: install mono-mcs and mono-runtime (scripts/deps.sh)";
#endif
    }

    // Runs the peer with the arguments; its standard output.
    std::string Peer(const std::string& arguments) {
        std::string output;
#ifdef HAYLOFT_SAVE_PEER
        const std::string command = std::string(HAYLOFT_MONO) + " " + HAYLOFT_SAVE_PEER + " " + arguments;
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr) << command;
        if (pipe == nullptr) {
            return output;
        }
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, n);
        }
        EXPECT_EQ(pclose(pipe), 0) << command;
#else
        (void)arguments;
#endif
        return output;
    }

    hayloft::testing::TempDir temp_;
    const fs::path& dir_ = temp_.Path();
};

TEST_F(SaveInterop, ReadsWhatTheStandardFormatterWrites) {
    const fs::path file = dir_ / "sample.bin";
    Peer("sample " + file.string());
    const auto game = DecodeGameData(hayloft::testing::ReadBytes(file));
    EXPECT_EQ(FirstDifference(SaveText::Of(*game), Peer("print " + file.string())), "");

    // Shared records are one object here too; nulls, spare capacity and odd enum values read exactly.
    ASSERT_EQ(game->AreaItemsData().size(), 7u);  // the formatter wrote room for 8
    const auto chest = std::dynamic_pointer_cast<ContainerItemData>(game->AreaItemsData()[0]);
    const auto basket = std::dynamic_pointer_cast<ContainerItemData>(game->AreaItemsData()[1]);
    const auto residue = std::dynamic_pointer_cast<AreaItemData>(game->AreaItemsData()[2]);
    ASSERT_TRUE(chest && basket && residue);
    EXPECT_EQ(chest->metaData, game->ObjectMetaData()[0]);
    EXPECT_EQ(residue->metaData, chest->metaData);
    EXPECT_EQ(chest->items[0], basket->items[0]);
    EXPECT_EQ(chest->items[2], nullptr);
    EXPECT_EQ(game->AreaItemsData()[6], nullptr);
    EXPECT_EQ(game->ObjectMetaData()[3], nullptr);
    const auto odd = std::dynamic_pointer_cast<AreaItemData>(game->AreaItemsData()[4]);
    EXPECT_EQ(static_cast<int>(odd->itemType), 99);
    EXPECT_EQ(static_cast<int>(odd->itemSort), -7);
    EXPECT_EQ(chest->itemSort, MetaWorld::ObjectSort::None);
    const auto region = std::dynamic_pointer_cast<RegionData>(game->MapItemsData()[0]);
    ASSERT_EQ(region->areaLockData.size(), 3u);
    EXPECT_EQ(region->areaLockData[1], nullptr);
}

TEST_F(SaveInterop, TheStandardFormatterReadsWhatWeWrite) {
    const auto game = hayloft::testing::SampleGame();
    const fs::path file = dir_ / "ours.bin";
    hayloft::testing::WriteBytes(file, EncodeGameData(*game));
    // The peer's text shows shared records as one object ("@n") exactly where ours does.
    EXPECT_EQ(FirstDifference(Peer("print " + file.string()), SaveText::Of(*game)), "");
}

// A null text and an empty one stay apart through the save tool: the peer's sample has "" on one
// item's id and null on others, and the tool's dump, built again, is the same save to the formatter.
TEST_F(SaveInterop, TheSaveToolKeepsANullTextApartFromAnEmptyOne) {
#ifndef HAYLOFT_SAVE_TOOL
    GTEST_SKIP() << "the save tool was not built";
#else
    const fs::path file = dir_ / "sample.bin";
    const fs::path json = dir_ / "sample.json";
    const fs::path again = dir_ / "again.bin";
    Peer("sample " + file.string());
    const std::string tool = HAYLOFT_SAVE_TOOL;
    ASSERT_EQ(std::system((tool + " dump " + file.string() + " > " + json.string()).c_str()), 0);
    ASSERT_EQ(std::system((tool + " build " + json.string() + " " + again.string()).c_str()), 0);

    const std::string written = Peer("print " + file.string());
    EXPECT_NE(written.find("_guid: \"\""), std::string::npos) << written;
    EXPECT_NE(written.find("_guid: null"), std::string::npos) << written;
    EXPECT_EQ(FirstDifference(Peer("print " + again.string()), written), "");

    std::ifstream in(json);
    const std::string dumped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(dumped.find("\"_guid\": \"\""), std::string::npos);
    EXPECT_NE(dumped.find("\"_guid\": null"), std::string::npos);
#endif
}

TEST_F(SaveInterop, BenchmarkGraphsAreTheSame) {
    const fs::path file = dir_ / "bench.bin";
    Peer("bench-file " + file.string());
    EXPECT_EQ(FirstDifference(SaveText::Of(*DecodeGameData(hayloft::testing::ReadBytes(file))),
                              SaveText::Of(*hayloft::testing::BenchGame())),
              "");
}

}  // namespace
}  // namespace SaveSystem
