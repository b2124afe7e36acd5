/*
 * Checks the in-memory save records and the spawn settings built from them, without reading or
 * writing a save file. The records are compared through a shared notion of kind, sort and level,
 * while guid, position and metadata stay outside it. Much of the checking concerns identity: which
 * calls hand back the same object, and which build a new one that can change without touching its
 * source. Each test builds its own records, so the tests need no order.
 */
#include <gtest/gtest.h>

#include "farm_map/save/additional_data.h"
#include "farm_map/save/chest_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/spawn_prefs.h"
#include "farm_map/save/task_data.h"

namespace SaveSystem {
namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

TEST(ObjectData, GuidKeepsTheFirstNonEmptyValue) {
    MetaWorld::TasksSystem::TaskData task;
    RegionData region;
    ObjectData data;
    // Going through the interface holds three separate classes to one rule. The empty string is
    // set first to show that it does not use up the single assignment: "first" is still accepted
    // after it, and "second" is then ignored.
    for (ISaveData* record : std::initializer_list<ISaveData*>{&data, &task, &region}) {
        EXPECT_EQ(record->Guid(), "");
        record->SetGuid("");
        EXPECT_EQ(record->Guid(), "");
        record->SetGuid("first");
        record->SetGuid("second");
        EXPECT_EQ(record->Guid(), "first") << record->ClassName();
    }
}

TEST(ObjectData, EqualsComparesKindSortAndLevelOnly) {
    // The two records differ in class, guid and position but share Chest, sort 0 and level 2, so
    // equality in both directions shows that those differences do not count.
    AreaItemData item(ObjectType::Chest, {3, 4}, 2);
    item.SetGuid("a");
    ObjectData plain(ObjectType::Chest, ObjectSort{}, 2);
    EXPECT_TRUE(plain.Equals(&item));
    EXPECT_TRUE(item.Equals(&plain));
    EXPECT_FALSE(plain.Equals(nullptr));
    RegionData region;  // another class with the same numbers: kind 0, sort 0
    ObjectData zero;
    EXPECT_FALSE(zero.Equals(&region));
    ObjectData other(ObjectType::Chest, ObjectSort{}, 3);
    EXPECT_FALSE(plain.Equals(&other));
    // EqualsSort leaves the level out: levels 2 and 3 still match here, and only the changed sort
    // below breaks the match.
    EXPECT_TRUE(plain.EqualsSort(other));
    other.itemSort = ObjectSort::Pug;
    EXPECT_FALSE(plain.EqualsSort(other));
}

TEST(ObjectData, ToStringNamesClassKindSortAndLevel) {
    EXPECT_EQ(ObjectData().ToString(), "SaveSystem.ObjectData: Trash.BorderCollie.0");
    DogData dog(1, 0, 0, 4);
    // Kind and sort are overwritten so that the expected text does not depend on what the
    // constructor chose; the level 4 still comes from its last argument.
    dog.itemType = ObjectType::Dog;
    dog.itemSort = ObjectSort::None;
    EXPECT_EQ(dog.ToString(), "SaveSystem.DogData: Dog.None.4");
    // Values without an enum name are printed as plain numbers, negative ones included, so a
    // record with an unknown kind can still be described.
    ObjectData odd(static_cast<ObjectType>(77), static_cast<ObjectSort>(-5), 1);
    EXPECT_EQ(odd.ToString(), "SaveSystem.ObjectData: 77.-5.1");
}

// Zero is a real kind and a real sort, so a zeroed record reads as Trash and BorderCollie, not as
// None. Code that means "nothing" has to set 18 or -1 explicitly.
TEST(ObjectData, NoKindIsEighteen) {
    EXPECT_EQ(static_cast<int>(ObjectType::None), 18);
    EXPECT_EQ(MetaWorld::ParseObjectType("None"), ObjectType::None);
    EXPECT_EQ(MetaWorld::ParseObjectSort("None"), ObjectSort::None);
    EXPECT_EQ(static_cast<int>(ObjectSort::None), -1);
    EXPECT_EQ(MetaWorld::ToString(MetaWorld::Currency::Stars), "Stars");
    EXPECT_FALSE(MetaWorld::ParseCurrency("Tracks"));
}

TEST(AreaItemData, PositionsAreStoredAsPairs) {
    AreaItemData item(ObjectType::Coin, {7, -2}, 3);
    // This constructor takes no sort and leaves it at zero, which is BorderCollie and not None.
    EXPECT_EQ(item.itemSort, ObjectSort::BorderCollie);
    EXPECT_EQ(item.GridPosition(), (Vector2Int{7, -2}));
    item.gridPosition.clear();  // as a damaged file may leave it
    // The getter has to cope with a list shorter than two numbers and falls back to the origin
    // instead of indexing into it.
    EXPECT_EQ(item.GridPosition(), (Vector2Int{0, 0}));
    EXPECT_EQ(AreaItemData().gridPosition, (std::vector<std::int32_t>{0, 0}));

    DogData dog(3, 1.5f, 2.5f, 9);
    EXPECT_EQ(dog.GridPosition(), (Vector2{1.5f, 2.5f}));
    // The last position starts at the origin, not at the position given to the constructor, until
    // it is set separately.
    EXPECT_EQ(dog.GridLastPosition(), (Vector2{0, 0}));
    dog.SetGridLastPosition(-1, 4);
    EXPECT_EQ(dog.GridLastPosition(), (Vector2{-1, 4}));
    EXPECT_EQ(ChestData(ObjectType::Chest, {}, {5, 6}).CellPosition2Int(), (Vector2Int{5, 6}));
}

TEST(ContainerItemData, CopyOfCopiesKindAndOwnContents) {
    ContainerItemData source;
    source.itemType = ObjectType::Chest;
    source.itemSort = ObjectSort::None;
    source.level = 4;
    // Guid, position and metadata get non-default values so that the checks below can tell that
    // the copy starts without them.
    source.SetGuid("template");
    source.SetGridPosition({2, 2});
    source.metaData = std::make_shared<GridItemMetaData>();
    // One plain record, one derived record and one empty slot: the copy must clone each by its
    // real class and keep the null, so that indexes still line up.
    source.items = {std::make_shared<ObjectData>(ObjectType::Coin, ObjectSort::None, 1),
                    std::make_shared<DogData>(1, 0, 0, 1), nullptr};
    const auto copy = ContainerItemData::CopyOf(source);
    EXPECT_TRUE(copy->Equals(&source));
    EXPECT_EQ(copy->Guid(), "");
    EXPECT_EQ(copy->GridPosition(), (Vector2Int{0, 0}));
    EXPECT_EQ(copy->metaData, nullptr);
    // Stops the test here if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(copy->items.size(), 3u);
    EXPECT_NE(copy->items[0], source.items[0]);
    EXPECT_TRUE(copy->items[0]->Equals(source.items[0].get()));
    EXPECT_NE(dynamic_cast<DogData*>(copy->items[1].get()), nullptr);  // keeps each content's class
    EXPECT_EQ(copy->items[2], nullptr);
    // If the copy shared its contents with the source, this guid would show up in the source as
    // well.
    copy->items[0]->SetGuid("live item");
    EXPECT_EQ(source.items[0]->Guid(), "");
}

TEST(GameData, ListsAreTheSameObjectOnEveryRead) {
    GameData game;
    EXPECT_TRUE(game.AreaItemsData().empty());
    // The getter must return a reference to one stored list; with a temporary copy, the record
    // pushed below would be lost.
    EXPECT_EQ(&game.AreaItemsData(), &game.AreaItemsData());
    game.AreaItemsData().push_back(std::make_shared<AreaItemData>());
    EXPECT_EQ(game.AreaItemsData().size(), 1u);
}

TEST(RegionData, ReadOnlyKindAndSortAreZero) {
    // These zeros match a default ObjectData in kind and sort, which is why the region in the
    // equality test above can only be told apart by its class.
    RegionData region;
    EXPECT_EQ(region.ItemType(), ObjectType::Trash);
    EXPECT_EQ(region.ItemSort(), ObjectSort::BorderCollie);
}

TEST(SpawnPrefs, ConstructorsFillTheirModes) {
    const MetaWorld::SpawnPrefs empty;
    EXPECT_EQ(empty.FromMode, MetaWorld::SpawnFromMode::Default);
    EXPECT_EQ(empty.PositionMode, MetaWorld::SpawnPositionMode::WorldPosition);
    EXPECT_FALSE(empty.ForcePushOnPosition);
    EXPECT_EQ(empty.DatInterface, nullptr);

    auto item = std::make_shared<AreaItemData>();
    const MetaWorld::SpawnPrefs restored(item);
    // The record passed by shared pointer is kept as it is, not cloned, and this constructor alone
    // selects the modes for restoring a saved item.
    EXPECT_EQ(restored.DatInterface, item);
    EXPECT_EQ(restored.FromMode, MetaWorld::SpawnFromMode::SaveData);
    EXPECT_EQ(restored.MoveMode, MetaWorld::SpawnMoveMode::Instantly);
    EXPECT_EQ(restored.PositionMode, MetaWorld::SpawnPositionMode::SelfGripPosition);
    EXPECT_TRUE(restored.ForcePushOnPosition);

    DogData dog(1, 0, 0, 3);
    dog.SetGuid("dog");
    // Given a record by reference, the constructor makes its own: kind, sort and level carry over,
    // but the guid "dog" and the DogData class do not.
    const MetaWorld::SpawnPrefs fromData(dog, MetaWorld::SpawnPositionMode::ScreenCenter, false,
                                         MetaWorld::SpawnFromMode::DogGot, MetaWorld::SpawnMoveMode::Default,
                                         {1, 2});
    const auto* stored = dynamic_cast<const ObjectData*>(fromData.DatInterface.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ClassName(), "SaveSystem.ObjectData");  // a new plain record of the same kind
    EXPECT_TRUE(stored->Equals(&dog));
    EXPECT_EQ(stored->Guid(), "");

    const MetaWorld::SpawnPrefs fromKind(
        ObjectType::Box, ObjectSort::None, 2, MetaWorld::SpawnPositionMode::GripPosition, true,
        MetaWorld::SpawnFromMode::Buy, MetaWorld::SpawnMoveMode::Instantly, {});
    // Built from a bare kind, sort and level, the stored record is an AreaItemData, unlike the
    // plain ObjectData made from an existing record above.
    EXPECT_EQ(fromKind.DatInterface->ClassName(), "SaveSystem.AreaItemData");
    EXPECT_EQ(fromKind.FromMode, MetaWorld::SpawnFromMode::Buy);
}

}  // namespace
}  // namespace SaveSystem
