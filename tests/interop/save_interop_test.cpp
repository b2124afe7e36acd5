// The save format against the standard binary formatter, run by the C# peer in save_peer/, which
// declares the game's save records and no other class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/world.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/items/trash.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/save_codec.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "farm_map/save/trash_uses.h"
#include "tests/support/farm_scene.h"
#include "tests/support/save_sample.h"
#include "tests/support/save_text.h"
#include "tests/support/temp_folder.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;
using hayloft::testing::FirstDifference;
using hayloft::testing::SaveText;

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

void ExpectPeer() {
#ifndef HAYLOFT_SAVE_PEER
    FAIL() << "the C# peer was not built: install mono-mcs and mono-runtime (scripts/deps.sh)";
#endif
}

class SaveInterop : public ::testing::Test {
  protected:
    void SetUp() override { ExpectPeer(); }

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

// The farm as a player leaves it, saved by the game itself.
class FarmSaveInterop : public engine::test::WorldTest {
  protected:
    void SetUp() override { ExpectPeer(); }
};

// Region 3's lock group hides a trash with an extra coin: a player reveals the region, pays its
// locks, taps the trash once and leaves the game.
TEST_F(FarmSaveInterop, TheStandardFormatterReadsTheFarmAfterATrashWithExtraItemsWasTapped) {
    std::unique_ptr<hayloft::testing::Farm> farm = hayloft::testing::Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    MetaWorld::WorldAreas& regions = *MetaWorld::MapAdapter::Instance()->Regions();
    MetaWorld::WorldArea* region = regions.FindRegionById(3);
    ASSERT_NE(region, nullptr);
    MetaWorld::CurrencySystemAdapter::TracksEarn(region->PointsToUnlock() -
                                                 MetaWorld::CurrencySystemAdapter::TracksGet());
    region->TryToUnlock();
    RunFor(1.5);
    ASSERT_FALSE(region->isInClouds);
    for (const engine::Vector2Int cell : {engine::Vector2Int{4, 15}, {5, 15}, {4, 16}, {5, 16}}) {
        MetaWorld::WorldVirtualArea* lock = regions.GetAreaLockByIndex(cell);
        ASSERT_NE(lock, nullptr);
        lock->SpentPoints(lock->PointsToUnlock(), true);
    }
    const auto* dragNDrop = farm->ItemOn({4, 15});
    ASSERT_NE(dragNDrop, nullptr);
    const auto* trash = dynamic_cast<const MetaWorld::Trash*>(dragNDrop->GridItem());
    ASSERT_NE(trash, nullptr);
    const int uses = trash->CountTaps();
    farm->Down(farm->CellCentre({4, 15}));
    farm->Up(farm->CellCentre({4, 15}));
    RunFor(1);
    ASSERT_EQ(trash->CountTaps(), uses - 1);
    const std::string guid = trash->ItemData()->Guid();
    world().SetApplicationFocus(false);  // the game saves

    const fs::path file = SaveSystemCore::GetDataFullPath();
    const auto game = DecodeGameData(hayloft::testing::ReadBytes(file));
    EXPECT_EQ(FirstDifference(Peer("print " + file.string()), SaveText::Of(*game)), "");
    const auto saved = std::find_if(game->AreaItemsData().begin(), game->AreaItemsData().end(),
                                    [&](const auto& record) { return record && record->Guid() == guid; });
    ASSERT_NE(saved, game->AreaItemsData().end());
    const auto record = std::dynamic_pointer_cast<ContainerItemData>(*saved);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->itemType, MetaWorld::ObjectType::Trash);
    EXPECT_FALSE(record->items.empty());
    const auto extra = std::dynamic_pointer_cast<MetaWorld::TrashAdditionalData>(record->additionalData);
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->items.size(), 1u);
    EXPECT_EQ(extra->items[0]->itemType, MetaWorld::ObjectType::Coin);
    EXPECT_EQ(TrashUses::Get(guid), uses - 1);
}

}  // namespace
}  // namespace SaveSystem
