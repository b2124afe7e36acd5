// Trash: taps clear level 1, dogs clear higher levels; a use counts only when something is released;
// the last use releases the extra items and raises the harvest events; a trash with extra items saves
// them in its record and its uses beside the save.

#include "farm_map/items/trash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm_map/items/dynamic_events_cover.h"
#include "farm_map/save/save_codec.h"
#include "farm_map/save/trash_uses.h"
#include "farm_map/services/dog_services.h"
#include "tests/support/map_items_scene.h"

namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using MetaWorld::Trash;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends no dog of its own: the test plays the dog.
class FakeDogs final : public MetaWorld::Services::IDogsManager, public MetaWorld::Services::IItemsManager {
  public:
    FakeDogs() {
        MetaWorld::Services::DogsManager::Install(this);
        MetaWorld::Services::ItemsManager::Install(this);
    }
    ~FakeDogs() override {
        MetaWorld::Services::DogsManager::Install(nullptr);
        MetaWorld::Services::ItemsManager::Install(nullptr);
    }
    void SearchDog(Trash& trash) override {
        ++searches;
        trash.SetBusy(true);
    }
    void Add(Trash&) override { ++targets; }
    void Remove(Trash&) override { --targets; }

    int searches = 0;
    int targets = 0;
};

class TrashTest : public hayloft::testing::MapItemsTest {
  protected:
    TrashTest() {
        subscriptions_.push_back(MetaWorld::DynamicEventsCover::OnHarvest().Subscribe(
            [this](MetaWorld::IGridItem&) { events_.push_back("harvest"); }));
        subscriptions_.push_back(MetaWorld::DynamicEventsCover::OnDestroyHarvested().Subscribe(
            [this](MetaWorld::IGridItem&) { events_.push_back("cleared"); }));
        subscriptions_.push_back(MetaWorld::GridItem::OnTryTap().Subscribe(
            [this](MetaWorld::GridItem&) { events_.push_back("tap"); }));
    }
    // Trash of that level with a wood of level 3 as its extra item, and the uses left saved for it.
    Trash* PlaceTrash(int level, engine::Vector2Int cell, int usesLeft = 0) {
        auto record = Record(ObjectType::Trash, level);
        record->additionalData = std::make_shared<MetaWorld::TrashAdditionalData>(
            std::vector<std::shared_ptr<SaveSystem::ObjectData>>{
                std::make_shared<SaveSystem::ObjectData>(ObjectType::Wood, ObjectSort::None, 3)});
        if (usesLeft > 0) {
            // The game is loaded first, as in the game: its load drops the uses of trash it does not hold.
            (void)SaveSystem::SaveSystemAdapter::Data();
            record->SetGuid("trash-" + std::to_string(cell.x) + "-" + std::to_string(cell.y));
            SaveSystem::TrashUses::Set(record->Guid(), usesLeft);
        }
        return Place<Trash>(record, cell);
    }
    int WoodsOfLevel3() {
        const std::vector<std::string> kinds = Kinds();
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), "Wood.3"));
    }

    FakeDogs dogs_;
    std::vector<std::string> events_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(TrashTest, LevelOneIsClearedByTapsReleasingItsExtraItemsOnTheLast) {
    Build({"#####"});
    Trash* trash = PlaceTrash(1, {0, 0});
    ASSERT_NE(trash, nullptr);
    ASSERT_EQ(trash->CountTaps(), 3);
    Step();
    EXPECT_EQ(dogs_.targets, 1);

    trash->OnTapRelease();
    trash->OnTapRelease();
    EXPECT_EQ(trash->CountTaps(), 1);
    EXPECT_EQ(WoodsOfLevel3(), 0);
    trash->OnTapRelease();
    Step();
    // Three drawn items and the extra wood; the trash gone and out of the dogs' targets.
    EXPECT_EQ(Kinds().size(), 4u);
    EXPECT_EQ(WoodsOfLevel3(), 1);
    EXPECT_EQ(At<Trash>({0, 0}), nullptr);
    EXPECT_EQ(dogs_.targets, 0);
    EXPECT_THAT(events_, ElementsAre("tap", "tap", "cleared", "tap"));
    EXPECT_EQ(scene_->window->mapIsOccupied, 0);
}

TEST_F(TrashTest, TheLastUseWaitsUntilTheDrawnAndExtraItemsFitTogether) {
    Build({"###"});
    Trash* trash = PlaceTrash(1, {0, 0}, 1);
    ASSERT_NE(trash, nullptr);
    ASSERT_NE(Place<MetaWorld::GridItem>(Record(ObjectType::Decor, 1), {1, 0}), nullptr);
    ASSERT_NE(Place<MetaWorld::GridItem>(Record(ObjectType::Decor, 1), {2, 0}), nullptr);

    // Its own cell alone is free: no use, nothing released, the tip.
    trash->OnTapRelease();
    Step();
    EXPECT_EQ(trash->CountTaps(), 1);
    EXPECT_EQ(scene_->window->mapIsOccupied, 1);
    EXPECT_THAT(events_, ElementsAre("tap"));

    Clear({2, 0});
    trash->OnTapRelease();
    Step();
    EXPECT_EQ(At<Trash>({0, 0}), nullptr);
    EXPECT_EQ(WoodsOfLevel3(), 1);
    EXPECT_EQ(Kinds().size(), 3u);
}

TEST_F(TrashTest, HigherLevelsIgnoreTapsAndCallOneDogPerJob) {
    Build({"####"});
    Trash* trash = PlaceTrash(2, {0, 0});
    ASSERT_NE(trash, nullptr);
    const int uses = trash->CountTaps();
    ASSERT_GE(uses, 2);

    trash->OnTapRelease();
    EXPECT_THAT(events_, IsEmpty());
    // Double taps call a dog once while it is busy, and spend no use.
    trash->OnDoubleTap();
    trash->OnDoubleTap();
    EXPECT_EQ(dogs_.searches, 1);
    EXPECT_TRUE(trash->IsBusy());
    EXPECT_EQ(trash->CountTaps(), uses);

    // The dog arrives; without a work bar the trash times the work itself in game time.
    int done = 0;
    trash->Cooldawn([&] { ++done; });
    RunFor(Trash::DefaultTimeCooldown / 2);
    EXPECT_EQ(done, 0);
    RunFor(Trash::DefaultTimeCooldown);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(trash->IsBusy());
    EXPECT_EQ(trash->CountTaps(), uses - 1);
    EXPECT_THAT(events_, ElementsAre("harvest"));
    EXPECT_EQ(Kinds().size(), 2u);

    // A level-1 trash ignores double taps.
    Trash* small = PlaceTrash(1, {3, 0});
    ASSERT_NE(small, nullptr);
    small->OnDoubleTap();
    EXPECT_EQ(dogs_.searches, 1);
}

TEST_F(TrashTest, AHarvestWithoutRoomCountsNoHarvestButLetsTheDogGo) {
    Build({"##"});
    Trash* trash = PlaceTrash(2, {0, 0});
    ASSERT_NE(trash, nullptr);
    ASSERT_NE(Place<MetaWorld::GridItem>(Record(ObjectType::Decor, 1), {1, 0}), nullptr);
    const int uses = trash->CountTaps();
    int done = 0;
    trash->SetBusy(true);
    trash->Cooldawn([&] { ++done; });
    RunFor(Trash::DefaultTimeCooldown * 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(trash->IsBusy());
    EXPECT_EQ(trash->CountTaps(), uses);
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_EQ(scene_->window->mapIsOccupied, 1);
}

TEST_F(TrashTest, ItsExtraItemsStayInItsRecordAndItsUsesBesideTheSaveUntilItGoes) {
    Build({"#####"});
    Trash* trash = PlaceTrash(1, {0, 0});
    ASSERT_NE(trash, nullptr);
    trash->OnTapRelease();
    const auto state = std::dynamic_pointer_cast<SaveSystem::AreaItemData>(trash->ObjectState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->additionalData->ClassName(), "MetaWorld.TrashAdditionalData");
    EXPECT_EQ(SaveSystem::TrashUses::Get(state->Guid()), 2);

    // Through the save file, as the next start reads it.
    SaveSystem::GameData game;
    game.AreaItemsData().push_back(state);
    const std::vector<std::uint8_t> file = SaveSystem::EncodeGameData(game);
    const auto restoredRecord = [&] {
        return std::dynamic_pointer_cast<SaveSystem::AreaItemData>(
            SaveSystem::DecodeGameData(file)->AreaItemsData()[0]);
    };
    Trash* restored = Place<Trash>(restoredRecord(), {4, 0});
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->CountTaps(), 2);
    ASSERT_NE(restored->ExtraItems(), nullptr);
    ASSERT_EQ(restored->ExtraItems()->items.size(), 1u);
    EXPECT_EQ(restored->ExtraItems()->items[0]->level, 3);
    EXPECT_FALSE(restored->IsBusy());

    // Taken off the map, the trash takes its uses with it; a record without them starts afresh.
    Clear({0, 0});
    EXPECT_EQ(SaveSystem::TrashUses::Get(state->Guid()), std::nullopt);
    Clear({4, 0});
    Trash* afresh = Place<Trash>(restoredRecord(), {4, 0});
    ASSERT_NE(afresh, nullptr);
    EXPECT_EQ(afresh->CountTaps(), 3);

    // Without extra items the record stays the plain uses left.
    Trash* plain = Place<Trash>(Record(ObjectType::Trash, 1), {3, 0});
    ASSERT_NE(plain, nullptr);
    const auto plainState = std::dynamic_pointer_cast<SaveSystem::AreaItemData>(plain->ObjectState());
    ASSERT_NE(plainState, nullptr);
    EXPECT_EQ(plainState->additionalData->ClassName(), "MetaWorld.ContainerProbabilityData");
    EXPECT_EQ(SaveSystem::TrashUses::Get(plainState->Guid()), std::nullopt);
}

}  // namespace
