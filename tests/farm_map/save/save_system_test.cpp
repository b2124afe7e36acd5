#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"

#include <fstream>
#include <random>

#include "engine/platform/log.h"
#include "engine/serial/nrbf/nrbf_types.h"
#include "engine/serial/nrbf/writer.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/check_file.h"
#include "engine/testing/world_test.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/save_codec.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "tests/support/save_sample.h"
#include "tests/support/save_text.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;
using hayloft::testing::FirstDifference;
using hayloft::testing::SaveText;

class SaveSystemTest : public engine::test::WorldTest {
  protected:
    fs::path File() const { return SaveSystemCore::GetDataFullPath(); }
    fs::path Backup() const { return File().string() + ".bak"; }
    fs::path Aside() const { return File().string() + ".damaged"; }

    // A small save: one chest holding a coin.
    static std::shared_ptr<GameData> SmallGame(int level = 1) {
        auto game = std::make_shared<GameData>();
        auto chest = std::make_shared<ContainerItemData>();
        chest->itemType = MetaWorld::ObjectType::Chest;
        chest->level = level;
        chest->SetGuid("chest");
        chest->items.push_back(
            hayloft::testing::MakeData(MetaWorld::ObjectType::Coin, MetaWorld::ObjectSort::None, 1, ""));
        game->AreaItemsData().push_back(chest);
        return game;
    }

    static int LevelOfFirstItem() {
        const auto& items = SaveSystemAdapter::Data().AreaItemsData();
        return items.empty() ? -1 : std::dynamic_pointer_cast<ObjectData>(items[0])->level;
    }
};

TEST_F(SaveSystemTest, FirstLaunchIsAnEmptyGameAndTheFirstSaveCreatesTheFile) {
    EXPECT_EQ(File(), harness().dataFolder() / "gamedata.bin");
    GameData& data = SaveSystemAdapter::Data();
    EXPECT_TRUE(data.ObjectMetaData().empty());
    EXPECT_TRUE(data.TaskContexts().empty());
    EXPECT_TRUE(data.AreaItemsData().empty());
    EXPECT_TRUE(data.DynamicItemsData().empty());
    EXPECT_TRUE(data.MapItemsData().empty());
    EXPECT_EQ(&SaveSystemAdapter::Data(), &data);  // cached, shared by reference
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(fs::exists(File()));

    EXPECT_TRUE(SaveSystemAdapter::SaveData());
    EXPECT_TRUE(log().Contains("Any items data!"));
    EXPECT_TRUE(fs::exists(File()));
}

// Whichever of its places a save game lies in, the game is not a first launch.
TEST_F(SaveSystemTest, ASaveGameIsFoundInAnyOfItsPlaces) {
    EXPECT_FALSE(SaveSystemCore::HasDataFile());
    for (const std::string suffix : {"", ".new", ".bak"}) {
        hayloft::testing::WriteBytes(File().string() + suffix, EncodeGameData(*SmallGame()));
        EXPECT_TRUE(SaveSystemCore::HasDataFile()) << suffix;
        EXPECT_TRUE(SaveSystemCore::RemoveDataFile());
        EXPECT_FALSE(SaveSystemCore::HasDataFile()) << suffix;
    }
}

TEST_F(SaveSystemTest, SavedGameComesBackEqualWithSharedRecordsShared) {
    const auto game = hayloft::testing::SampleGame();
    ASSERT_TRUE(SaveSystemCore::SaveData(*game));
    SaveSystemAdapter::LoadData();
    GameData& back = SaveSystemAdapter::Data();

    // The entry without objectData is dropped on load, and so is the null one; the rest keep order.
    auto expected = hayloft::testing::SampleGame();
    expected->ObjectMetaData().resize(2);
    EXPECT_EQ(FirstDifference(SaveText::Of(back), SaveText::Of(*expected)), "");
    const auto chest = std::dynamic_pointer_cast<ContainerItemData>(back.AreaItemsData()[0]);
    const auto basket = std::dynamic_pointer_cast<ContainerItemData>(back.AreaItemsData()[1]);
    EXPECT_EQ(chest->items[0], basket->items[0]);
    EXPECT_EQ(chest->metaData, back.ObjectMetaData()[0]);
}

TEST_F(SaveSystemTest, LockedSavesWriteNothingUntilTheNewFarmStarts) {
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));
    const auto before = hayloft::testing::ReadBytes(File());
    SaveSystemCore::SetSystemLocked(true);
    EXPECT_FALSE(SaveSystemCore::SaveData(*SmallGame(2)));
    EXPECT_EQ(hayloft::testing::ReadBytes(File()), before);
    // A load (the old farm reading the game after a reset) keeps the lock; the new farm lifts it.
    (void)SaveSystemCore::LoadData();
    EXPECT_TRUE(SaveSystemCore::IsSystemLocked());
    SaveSystemAdapter::BeginFarm();
    EXPECT_FALSE(SaveSystemCore::IsSystemLocked());
    EXPECT_TRUE(SaveSystemCore::SaveData(*SmallGame(2)));

    // The reset and restart: the file is deleted and the lock set while the old game is cached.
    (void)SaveSystemAdapter::Data();
    SaveSystemCore::RemoveDataFile();
    SaveSystemCore::SetSystemLocked(true);
    EXPECT_FALSE(SaveSystemAdapter::SaveData());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SaveSystemTest, KeepsThePreviousSaveAsTheBackup) {
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(2)));
    EXPECT_EQ(std::dynamic_pointer_cast<ObjectData>(
                  DecodeGameData(hayloft::testing::ReadBytes(Backup()))->AreaItemsData()[0])
                  ->level,
              1);
    EXPECT_EQ(LevelOfFirstItem(), 2);
    EXPECT_TRUE(SaveSystemCore::RemoveDataFile());
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(Backup()));
}

// A file that cannot be read is moved aside and the backup loads; without a backup the game starts
// empty. In both cases the damaged file survives.
TEST_F(SaveSystemTest, RecoversFromBadFiles) {
    const auto good = EncodeGameData(*SmallGame(1));
    std::mt19937 random(11);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bad = {
        {"empty", {}},
        {"random bytes", {}},
        {"huge length", good},
        {"root is not a game", engine::nrbf::Write(EncodeRecord(ObjectData()))},
        {"a data-asset file", engine::nrbf::WriteString("{}")},
    };
    for (int i = 0; i < 300; ++i) {
        bad[1].second.push_back(static_cast<std::uint8_t>(random()));
    }
    bad[2].second[22] = 0xFF;  // the member count of the root's class
    bad[2].second[23] = 0xFF;
    bad[2].second[24] = 0xFF;
    bad[2].second[25] = 0x7F;
    for (std::size_t cut = 1; cut < good.size(); ++cut) {
        bad.emplace_back("cut at " + std::to_string(cut),
                         std::vector<std::uint8_t>(good.begin(), good.begin() + cut));
    }
    const auto backup = EncodeGameData(*SmallGame(7));
    for (const bool withBackup : {false, true}) {
        for (const auto& [name, bytes] : bad) {
            SaveSystemCore::RemoveDataFile();
            fs::remove(Aside());
            hayloft::testing::WriteBytes(File(), bytes);
            if (withBackup) {
                hayloft::testing::WriteBytes(Backup(), backup);
            }
            log().Clear();
            SaveSystemAdapter::LoadData();
            EXPECT_EQ(LevelOfFirstItem(), withBackup ? 7 : -1) << name;
            EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "is damaged")) << name;
            EXPECT_EQ(hayloft::testing::ReadBytes(Aside()), bytes) << name;
            EXPECT_FALSE(fs::exists(File())) << name;
            if (name.starts_with("cut at") && name != "cut at 1") {
                continue;
            }
            // The next save writes a fresh file and leaves the damaged one where it was.
            EXPECT_TRUE(SaveSystemAdapter::SaveData()) << name;
            EXPECT_EQ(hayloft::testing::ReadBytes(Aside()), bytes) << name;
        }
    }
}

// The check file is written beside the save's own bytes: a save whose bytes fail to reach the disk
// lists no value, so two failures in a row never push the backup's value out of the list.
TEST_F(SaveSystemTest, ASaveThatFailsLeavesTheCheckValuesAsTheyWere) {
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(2)));
    const engine::CheckFile check(File());
    const auto listed = check.Read();
    ASSERT_TRUE(listed);
    for (const std::size_t cut : {std::size_t{40}, std::size_t{200}}) {
        engine::SetAtomicWriteFailureAfter(cut);
        EXPECT_FALSE(SaveSystemCore::SaveData(*SmallGame(3))) << cut;
        engine::SetAtomicWriteFailureAfter(std::nullopt);
        EXPECT_EQ(check.Read(), listed) << cut;
    }
    for (const auto& entry : fs::directory_iterator(harness().dataFolder())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 2);
}

TEST_F(SaveSystemTest, ASaveCutOffHalfWayLeavesThePreviousOneLoadable) {
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));

    // The disk fills up while the new file is written.
    engine::SetAtomicWriteFailureAfter(40);
    EXPECT_FALSE(SaveSystemCore::SaveData(*SmallGame(2)));
    engine::SetAtomicWriteFailureAfter(std::nullopt);
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 1);

    // The game is killed after the new file and its check value are written, before the new file
    // replaces the old one...
    const auto second = EncodeGameData(*SmallGame(2));
    hayloft::testing::WriteBytes(File().string() + ".new", second);
    const engine::CheckFile check(File());
    const std::string secondValue =
        engine::CheckFile::ValueOf({reinterpret_cast<const char*>(second.data()), second.size()});
    ASSERT_TRUE(check.Write(secondValue, *check.Read()));
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 1);
    // ...or between moving the old one to the backup and moving the new one in.
    fs::rename(File(), Backup());
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 2);
    // ...or while writing the temporary file.
    fs::remove(File().string() + ".new");
    hayloft::testing::WriteBytes(File().string() + ".new.tmp", std::vector<std::uint8_t>(10, 0));
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);  // only the full disk
}

// A flipped byte that still parses (an item's kind, a lock's payment, a record turned into a
// reference) is caught by the check value: the save is set aside and the backup loads; the next save
// keeps that backup.
TEST_F(SaveSystemTest, AByteChangedOnTheDiskIsCaughtByTheCheckValue) {
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(2)));
    const auto good = hayloft::testing::ReadBytes(File());
    int stillParses = 0;
    for (std::size_t at = 0; at < good.size(); at += 7) {
        auto flipped = good;
        flipped[at] ^= 0x10;
        try {
            (void)DecodeGameData(flipped);
            ++stillParses;
        } catch (const engine::nrbf::FormatError&) {
        }
        hayloft::testing::WriteBytes(File(), flipped);
        fs::remove(Aside());
        log().Clear();
        SaveSystemAdapter::LoadData();
        EXPECT_EQ(LevelOfFirstItem(), 1) << "byte " << at;
        EXPECT_EQ(hayloft::testing::ReadBytes(Aside()), flipped) << "byte " << at;
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u) << "byte " << at;
        // Put back as it was, for the next byte.
        hayloft::testing::WriteBytes(File(), good);
    }
    EXPECT_GT(stillParses, 3);
    // The next save after a damaged one keeps the good backup as the backup.
    hayloft::testing::WriteBytes(File(), std::vector<std::uint8_t>(good.begin(), good.end() - 1));
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 1);
    ASSERT_TRUE(SaveSystemAdapter::SaveData());
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(3)));
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 3);
}

// A save without check values (made by another program) reads as before, and is kept checkable as
// the backup of the first save over it.
TEST_F(SaveSystemTest, ASaveWithoutCheckValuesIsReadUnchecked) {
    hayloft::testing::WriteBytes(File(), EncodeGameData(*SmallGame(4)));
    EXPECT_EQ(LevelOfFirstItem(), 4);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(5)));
    hayloft::testing::WriteBytes(File(), {1, 2, 3});
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 4);
    // A damaged check file is set aside: the save reads unchecked.
    fs::remove(Aside());
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(6)));
    hayloft::testing::WriteBytes(File().string() + ".check", {'x'});
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 6);
    EXPECT_TRUE(fs::exists(File().string() + ".check.damaged"));
}

// Something that is no file where the save, its new write, its backup or its check values should be
// is set aside with one error line, never read or waited on, and saves go on.
TEST_F(SaveSystemTest, SomethingThatIsNoFileInASavesPlaceIsSetAside) {
    for (const std::string suffix : {"", ".new", ".bak", ".check"}) {
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(suffix + (pipe ? " as a named pipe" : " as a folder"));
            SaveSystemCore::RemoveDataFile();
            ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));
            ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(2)));
            const fs::path place = File().string() + suffix;
            fs::remove(place);
            fs::remove_all(place.string() + ".damaged");
            if (pipe) {
                ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0);
            } else {
                fs::create_directory(place);
                std::ofstream(place / "inside") << "x";
            }
            log().Clear();
            SaveSystemAdapter::LoadData();
            // The save itself gone, its backup loads; the others cost nothing until the next save
            // sets them aside.
            EXPECT_EQ(LevelOfFirstItem(), suffix.empty() ? 1 : 2);
            ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(3)));
            EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
            EXPECT_TRUE(fs::exists(fs::symlink_status(place.string() + ".damaged")));
            SaveSystemAdapter::LoadData();
            EXPECT_EQ(LevelOfFirstItem(), 3);
            fs::remove_all(place.string() + ".damaged");
        }
    }
}

// A folder put in the backup's place while the game runs makes no save fail.
TEST_F(SaveSystemTest, AFolderInTheBackupsPlaceMakesNoSaveFail) {
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(1)));
    fs::create_directory(Backup());
    std::ofstream(Backup() / "inside") << "x";
    ASSERT_TRUE(SaveSystemCore::SaveData(*SmallGame(2)));
    SaveSystemAdapter::LoadData();
    EXPECT_EQ(LevelOfFirstItem(), 2);
    EXPECT_TRUE(fs::is_directory(Backup().string() + ".damaged"));
}

// A save that fails is told once, tried again at the next save point, and told good again.
TEST_F(SaveSystemTest, FailingSavesAreToldOnceAndTriedAgain) {
    (void)SaveSystemAdapter::Data();
    {
        engine::test::ScopedWriteFailure diskFull(4);
        EXPECT_FALSE(SaveSystemAdapter::SaveData());
        EXPECT_FALSE(SaveSystemAdapter::SaveData());
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 3u);  // two failed writes, and the notice once
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The game could not be saved"));
    EXPECT_TRUE(SaveSystemAdapter::TakeFailureNotice()) << "the player's notice, once";
    EXPECT_FALSE(SaveSystemAdapter::TakeFailureNotice());
    EXPECT_TRUE(SaveSystemAdapter::SaveData());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "The game is saved again"));

    // A failure nobody told the player of is forgotten once a save succeeds.
    {
        engine::test::ScopedWriteFailure diskFull(4);
        EXPECT_FALSE(SaveSystemAdapter::SaveData());
    }
    EXPECT_TRUE(SaveSystemAdapter::SaveData());
    EXPECT_FALSE(SaveSystemAdapter::TakeFailureNotice());
}

}  // namespace
}  // namespace SaveSystem
