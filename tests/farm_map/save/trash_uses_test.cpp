// The uses left of trash with extra items, kept beside the save, and the trash records of earlier
// versions, which held both in a class that readers of the save game do not know.

#include "farm_map/save/trash_uses.h"

#include <gtest/gtest.h>

#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/save_codec.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "tests/support/save_sample.h"
#include "tests/support/temp_folder.h"

namespace SaveSystem {
namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

class TrashUsesTest : public engine::test::WorldTest {
  protected:
    static std::shared_ptr<ContainerItemData> Trash(const std::string& guid,
                                                    std::shared_ptr<IAdditionalData> extra) {
        auto trash = std::make_shared<ContainerItemData>();
        trash->itemType = ObjectType::Trash;
        trash->level = 1;
        trash->SetGuid(guid);
        trash->items = {hayloft::testing::MakeData(ObjectType::Wood, ObjectSort::None, 1, "")};
        trash->additionalData = std::move(extra);
        return trash;
    }
    static std::vector<std::shared_ptr<ObjectData>> ExtraCoin() {
        return {hayloft::testing::MakeData(ObjectType::Coin, ObjectSort::None, 1, "")};
    }
    // What the preferences file on disk holds under the key.
    std::string OnDisk() {
        return engine::PreferenceStore(harness().dataFolder() / engine::PreferenceStore::kFileName)
            .GetString(TrashUses::PreferenceKey);
    }
};

TEST_F(TrashUsesTest, AreKeptByTheItemsIdAndReachTheDiskWhenTheyChange) {
    EXPECT_EQ(TrashUses::Get("a"), std::nullopt);
    TrashUses::Set("a", 3);
    TrashUses::Set("b", 1);
    TrashUses::Set("a", 2);
    EXPECT_EQ(TrashUses::Get("a"), 2);
    EXPECT_EQ(TrashUses::Get("b"), 1);
    EXPECT_NE(OnDisk().find("\"a\""), std::string::npos);
    TrashUses::Set("", 5);  // an item without an id has no key
    EXPECT_EQ(TrashUses::Get(""), std::nullopt);

    TrashUses::Remove("a");
    EXPECT_EQ(TrashUses::Get("a"), std::nullopt);
    TrashUses::Remove("b");
    EXPECT_FALSE(engine::Preferences::HasKey(TrashUses::PreferenceKey));

    // An unreadable entry is a warning, and the trash starts afresh.
    engine::Preferences::SetString(TrashUses::PreferenceKey, "{not json");
    EXPECT_EQ(TrashUses::Get("a"), std::nullopt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "unreadable"));
}

// A save of an earlier version loads; the next save holds only classes that readers know, and the
// trash keeps both its extra items and its uses.
TEST_F(TrashUsesTest, AnOlderSavesTrashLoadsAndTheNextSaveWritesItAsReadersKnowIt) {
    GameData old;
    old.AreaItemsData() = {Trash("old", std::make_shared<MetaWorld::TrashProbabilityData>(2, ExtraCoin())),
                           Trash("new", std::make_shared<MetaWorld::TrashAdditionalData>(ExtraCoin())),
                           Trash("plain", std::make_shared<MetaWorld::ContainerProbabilityData>(1)),
                           Trash("", std::make_shared<MetaWorld::TrashProbabilityData>(1, ExtraCoin()))};
    // As the earlier versions wrote it: the document's bytes are the ones their saves had.
    hayloft::testing::WriteBytes(SaveSystemCore::GetDataFullPath(), engine::nrbf::Write(EncodeRecord(old)));
    TrashUses::Set("new", 4);
    TrashUses::Set("gone", 1);  // a trash that the save no longer holds

    GameData& game = SaveSystemAdapter::Data();
    ASSERT_EQ(game.AreaItemsData().size(), 4u);
    for (const auto& entry : game.AreaItemsData()) {
        const auto trash = std::dynamic_pointer_cast<ContainerItemData>(entry);
        ASSERT_NE(trash, nullptr);
        if (trash->Guid() == "plain") {
            EXPECT_EQ(trash->additionalData->ClassName(), "MetaWorld.ContainerProbabilityData");
            continue;
        }
        const auto extra = std::dynamic_pointer_cast<MetaWorld::TrashAdditionalData>(trash->additionalData);
        ASSERT_NE(extra, nullptr) << trash->Guid();
        ASSERT_EQ(extra->items.size(), 1u);
        EXPECT_EQ(extra->items[0]->itemType, ObjectType::Coin);
    }
    EXPECT_EQ(TrashUses::Get("old"), 2);
    EXPECT_EQ(TrashUses::Get("new"), 4);
    EXPECT_EQ(TrashUses::Get("gone"), std::nullopt);
    EXPECT_NE(OnDisk().find("\"old\""), std::string::npos) << "on disk before the next save";

    ASSERT_TRUE(SaveSystemAdapter::SaveData());
    const engine::nrbf::Document file =
        engine::nrbf::Read(hayloft::testing::ReadBytes(SaveSystemCore::GetDataFullPath()));
    int extras = 0;
    for (std::size_t i = 0; i < file.ObjectCount(); ++i) {
        const engine::nrbf::Object& object = file.At(i);
        EXPECT_FALSE(object.IsClass("MetaWorld.TrashProbabilityData"));
        extras += object.IsClass("MetaWorld.TrashAdditionalData") ? 1 : 0;
    }
    EXPECT_EQ(extras, 3);
}

}  // namespace
}  // namespace SaveSystem
