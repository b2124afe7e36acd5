/*
 * Checks how data assets are written to and read from one file each, and how a store drives them.
 * A store loads its listed assets when it wakes in the next Step; a missing file makes the asset
 * generate its values, while a damaged one is renamed with ".damaged" and the asset keeps what it
 * had. The tests plant bytes under an asset's path, let a store or a direct LoadFrom read them,
 * then compare fields, log and files. Files must be planted before the load, and the assets must
 * outlive it.
 */
#include "foundation/kit/persistable_so.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/serial/nrbf/writer.h"
#include "engine/storage/atomic_file.h"
#include "engine/testing/world_test.h"

namespace Kestrin {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Starts with known values, so a test can tell a field that was loaded from one that was left
// alone. The generated counter stays out of the JSON, so no file can set it.
class FarmAsset final : public ScriptableObjectBase {
  public:
    using ScriptableObjectBase::ScriptableObjectBase;
    void Generate() override { ++generated; }

    int coins = 5;
    std::string label = "editor";
    std::vector<int> levels{1, 2};
    int generated = 0;

  protected:
    nlohmann::ordered_json ToJson() const override {
        return {{"coins", coins}, {"label", label}, {"levels", levels}};
    }
    void FromJson(const nlohmann::json& json) override {
        ReadField(json, "coins", coins);
        ReadField(json, "label", label);
        ReadField(json, "levels", levels);
    }
};

class PersistableSOTest : public engine::test::WorldTest {
  protected:
    // A store on its own object, woken with the next frame.
    PersistableSO* NewStore(std::vector<ScriptableObjectBase*> assets) {
        auto* store = engine::GameObject::Create("PersistableSO")->AddComponent<PersistableSO>();
        store->objectsToPersist = std::move(assets);
        return store;
    }

    std::string Folder() { return harness().dataFolder().string(); }
    // Must match the path the assets build themselves: "Shop" becomes Main_Shop.pso, and an empty
    // name Main_.pso.
    std::string File(const std::string& name) { return Folder() + "/Main_" + name + ".pso"; }
};

TEST_F(PersistableSOTest, SavesTheJsonAsOneStringRecordNamedAfterTheAsset) {
    FarmAsset shop("Shop");
    FarmAsset unnamed("");
    ASSERT_TRUE(shop.Save());
    ASSERT_TRUE(unnamed.Save());
    EXPECT_EQ(hayloft::testing::ReadBytes(File("Shop")),
              engine::nrbf::WriteString(R"({"coins":5,"label":"editor","levels":[1,2]})"));
    EXPECT_TRUE(fs::exists(Folder() + "/Main_.pso"));
}

TEST_F(PersistableSOTest, LoadsTheFieldsTheFileMentionsAndKeepsTheOthers) {
    hayloft::testing::WriteBytes(File("Shop"), engine::nrbf::WriteString(R"({"coins":40,"gone":true})"));
    Bytes trailing = engine::nrbf::WriteString(R"({"label":"saved"})");
    // Inserting at end() - 1 places the extra record ahead of the final byte, so the reader has to
    // take the first string and not the last.
    trailing.insert(trailing.end() - 1, {0x06, 2, 0, 0, 0, 1, 'x'});  // a second record before the end
    trailing.insert(trailing.end(), {0xDE, 0xAD});                    // and bytes after it
    hayloft::testing::WriteBytes(File("Lives"), trailing);
    FarmAsset shop("Shop");
    FarmAsset lives("Lives");
    FarmAsset dogs("Dogs");  // no file: keeps its values until its first save
    PersistableSO* store = NewStore({&shop, &lives, &dogs});
    Step();
    EXPECT_EQ(PersistableSO::Instance(), store);
    EXPECT_EQ(store->path, Folder());
    EXPECT_EQ(shop.coins, 40);
    EXPECT_EQ(shop.label, "editor");
    EXPECT_EQ(lives.label, "saved");
    EXPECT_EQ(dogs.coins, 5);
    // Dogs had no file, so Generate ran once; Shop had one, and its count stays 0.
    EXPECT_EQ(dogs.generated, 1);
    EXPECT_EQ(shop.generated, 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);

    ASSERT_TRUE(store->Save());
    EXPECT_EQ(hayloft::testing::ReadBytes(File("Dogs")),
              engine::nrbf::WriteString(R"({"coins":5,"label":"editor","levels":[1,2]})"));
}

TEST_F(PersistableSOTest, ASecondStoreKeepsTheFirstAndRereadsTheFiles) {
    FarmAsset shop("Shop");
    PersistableSO* first = NewStore({&shop});
    Step();
    // The file changes after the first store has loaded, so 77 can reach shop only through the
    // second store's load.
    hayloft::testing::WriteBytes(File("Shop"), engine::nrbf::WriteString(R"({"coins":77})"));
    // A Ref turns empty when its object is destroyed; a raw pointer would dangle and could not be
    // tested below.
    engine::Ref<engine::GameObject> second = &NewStore({&shop})->gameObject();
    Step();
    EXPECT_EQ(PersistableSO::Instance(), first);
    EXPECT_EQ(shop.coins, 77);
    EXPECT_FALSE(second);  // its object was destroyed at the end of the frame
}

// One bad file neither stops the others nor is overwritten: it is moved aside and its asset keeps
// its values until the next save writes a fresh file.
TEST_F(PersistableSOTest, ABadFileIsSetAsideAndTheOthersStillLoad) {
    const Bytes good = engine::nrbf::WriteString(R"({"coins":9})");
    Bytes huge = good;
    // Overwrites the bytes from offset 22 on, so that the string claims more bytes than the file
    // holds; this feeds the "length past the end" case.
    huge[22] = 0xFF;
    huge[23] = 0xFF;
    huge[24] = 0x7F;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not a string record", {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x0B}},
        {"cut short", Bytes(good.begin(), good.end() - 4)},
        {"length past the end", huge},
        {"not UTF-8", engine::nrbf::WriteString("{\"label\":\"\xC3\x28\"}")},
        {"not JSON", engine::nrbf::WriteString("{coins:")},
        {"JSON that is no object", engine::nrbf::WriteString("[1,2]")},
        // Copying or printing a value recurses once per level.
        {"nested 100,000 deep", engine::nrbf::WriteString(R"({"coins":)" + std::string(100000, '[') +
                                                          std::string(100000, ']') + "}")},
    };
    for (const auto& c : cases) {
        // The previous round left its own set-aside file, which must not be mistaken for this
        // round's.
        fs::remove(File("Shop") + ".damaged");
        hayloft::testing::WriteBytes(File("Shop"), c.bytes);
        hayloft::testing::WriteBytes(File("Lives"), good);
        FarmAsset shop("Shop");
        FarmAsset lives("Lives");
        log().Clear();
        // Destruction waits for the end of the frame, so the store still wakes and loads in this
        // Step and is gone before shop and lives leave scope.
        engine::Destroy(&NewStore({&shop, &lives})->gameObject());
        Step();
        EXPECT_EQ(shop.coins, 5) << c.name;
        // A damaged file is not treated like a missing one: nothing is generated.
        EXPECT_EQ(shop.generated, 0) << c.name;
        EXPECT_EQ(lives.coins, 9) << c.name;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot be read")) << c.name;
        EXPECT_EQ(hayloft::testing::ReadBytes(File("Shop") + ".damaged"), c.bytes) << c.name;
        ASSERT_TRUE(shop.Save());
        EXPECT_EQ(hayloft::testing::ReadBytes(File("Shop") + ".damaged"), c.bytes) << c.name;
    }
}

TEST_F(PersistableSOTest, AFieldOfTheWrongTypeIsDroppedWithAWarning) {
    hayloft::testing::WriteBytes(File("Shop"),
                                 engine::nrbf::WriteString(R"({"coins":"lots","label":"saved"})"));
    FarmAsset shop("Shop");
    // One unusable field does not make the file Damaged: the load reports Loaded and still takes
    // label.
    ASSERT_EQ(shop.LoadFrom(Folder()), ScriptableObjectBase::LoadResult::Loaded);
    EXPECT_EQ(shop.coins, 5);
    EXPECT_EQ(shop.label, "saved");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Data asset Shop: field coins has the unusable value \"lots\""));

    // A huge or deep value is quoted by a short excerpt.
    for (const std::string& value :
         {std::string("\"") + std::string(10'000'000, 'x') + "\"", std::string(100, '[') + std::string(100, ']')}) {
        hayloft::testing::WriteBytes(File("Shop"), engine::nrbf::WriteString(R"({"coins":)" + value + "}"));
        // The count of 1 and Entries()[0] below hold only if the warning from the load before is
        // gone.
        log().Clear();
        ASSERT_EQ(shop.LoadFrom(Folder()), ScriptableObjectBase::LoadResult::Loaded);
        ASSERT_EQ(log().Count(engine::LogLevel::Warning), 1u);
        EXPECT_LT(log().Entries()[0].message.size(), 200u);
    }
}

// A folder or a named pipe where an asset's file should be is set aside, never read or waited on.
TEST_F(PersistableSOTest, SomethingThatIsNoFileInAnAssetsPlaceIsSetAside) {
    fs::create_directory(File("Shop"));
    // Opening a pipe for reading normally blocks until a writer appears, so a load that simply
    // opened it would hang this test.
    ASSERT_EQ(::mkfifo(File("Lives").c_str(), 0644), 0);
    FarmAsset shop("Shop");
    FarmAsset lives("Lives");
    EXPECT_EQ(shop.LoadFrom(Folder()), ScriptableObjectBase::LoadResult::Damaged);
    EXPECT_EQ(lives.LoadFrom(Folder()), ScriptableObjectBase::LoadResult::Damaged);
    EXPECT_TRUE(fs::is_directory(File("Shop") + ".damaged"));
    EXPECT_TRUE(fs::is_fifo(File("Lives") + ".damaged"));
    // Setting the folder and the pipe aside has freed both paths, so regular files can be written
    // there.
    EXPECT_TRUE(shop.Save());
    EXPECT_TRUE(lives.Save());
}

TEST_F(PersistableSOTest, AssetsSharingANameDoNotShareAFile) {
    hayloft::testing::WriteBytes(File("Shop"), engine::nrbf::WriteString(R"({"coins":3})"));
    FarmAsset shop("Shop");
    FarmAsset twin("Shop");
    twin.coins = 99;
    // shop is listed first and again last, with a namesake between. The first asset of a name owns
    // the file; twin is neither loaded (99 stays, not 3) nor saved (the file ends with 3, not 99).
    PersistableSO* store = NewStore({&shop, &twin, &shop});
    Step();
    EXPECT_EQ(shop.coins, 3);
    EXPECT_EQ(twin.coins, 99);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "share the name \"Shop\""));
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(hayloft::testing::ReadBytes(File("Shop")),
              engine::nrbf::WriteString(R"({"coins":3,"label":"editor","levels":[1,2]})"));
}

TEST_F(PersistableSOTest, AFailedSaveKeepsTheOldFile) {
    FarmAsset shop("Shop");
    ASSERT_TRUE(shop.Save());
    shop.coins = 1000;
    engine::SetAtomicWriteFailureAfter(10);
    EXPECT_FALSE(shop.Save());
    engine::SetAtomicWriteFailureAfter(std::nullopt);
    // Read through a new asset, since shop itself still holds 1000; the 5 shows that the file from
    // the first save survived.
    FarmAsset back("Shop");
    ASSERT_EQ(back.LoadFrom(Folder()), ScriptableObjectBase::LoadResult::Loaded);
    EXPECT_EQ(back.coins, 5);
}

}  // namespace
}  // namespace Kestrin
