// The farm's main road, played through simulated touches on the loaded farm: an item dragged onto
// equal items, the preview while it lies there, the merge on release with its events, and the merges
// that yield something else or nothing at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_map/merge/merge_adapter.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "tests/support/farm_scene.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/recording_animal_creator.h"

namespace {

using engine::Vector2Int;
using hayloft::testing::Farm;
using hayloft::testing::GridInvariantViolations;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using MetaWorld::MergeSystem::MergeAdapter;
using MetaWorld::MergeSystem::MergeInfo;
using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Both merge events, as they were raised.
struct MergeEvents {
    MergeEvents()
        : before(MergeAdapter::OnBeforeMerge().Subscribe(
              [this](const MergeInfo& info) { befores.push_back(info); })),
          after(
              MergeAdapter::OnMerge().Subscribe([this](const MergeInfo& info) { merges.push_back(info); })) {}
    std::vector<MergeInfo> befores;
    std::vector<MergeInfo> merges;
    engine::Subscription before;
    engine::Subscription after;
};

// Items on cells in a row from (10, 10), rightwards.
Records Row(ObjectType type, int level, int count, ObjectSort sort = ObjectSort::None, int y = 10) {
    Records records;
    for (int i = 0; i < count; ++i) {
        records.push_back(SavedItem(type, level, {10 + i, y}, sort));
    }
    return records;
}

class FarmMergeTest : public engine::test::WorldTest {
  protected:
    void Load(const Records& saved) {
        farm_ = Farm::Load(harness(), &saved);
        ASSERT_NE(farm_, nullptr);
    }
    // The kinds on the map, as "AgriculturalCrops.2", sorted.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto* item : farm_->Items()) {
            kinds.push_back(MetaWorld::ToString(item->GridItem()->ItemType()) + "." +
                            std::to_string(item->GridItem()->Level()));
        }
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    std::unique_ptr<Farm> farm_;
};

TEST_F(FarmMergeTest, ThreeEqualItemsDraggedTogetherBecomeOneOfTheNextLevelAtTheDropCell) {
    Load(Row(ObjectType::AgriculturalCrops, 1, 3));
    MergeEvents events;
    auto* merger = engine::FindObjectOfType<MergeAdapter>();
    ASSERT_NE(merger, nullptr);

    // The item on (12, 10) is carried onto (10, 10), past (11, 10), and held there.
    const engine::Vector3 from = farm_->CellCentre({12, 10});
    const engine::Vector3 onto = farm_->CellCentre({10, 10});
    farm_->Down(from);
    for (int k = 1; k <= 30; ++k) {
        farm_->MoveTo(from + (onto - from) * (static_cast<float>(k) / 30.0f));
    }
    // Held still: the check runs at most every 0.06 s, so the preview shows within four frames.
    int frames = 0;
    while (!merger->IsMergeFocus() && frames < 60) {
        farm_->MoveTo(onto);
        ++frames;
    }
    ASSERT_TRUE(merger->IsMergeFocus());
    EXPECT_EQ(merger->MergeGroup().size(), 3u);
    farm_->MoveTo(onto, 60);
    EXPECT_THAT(events.befores, IsEmpty());
    farm_->Up(onto);
    Step();

    EXPECT_THAT(Kinds(), ElementsAreArray({"AgriculturalCrops.2"}));
    ASSERT_NE(farm_->ItemOn({10, 10}), nullptr);
    EXPECT_EQ(farm_->ItemOn({10, 10})->GridItem()->Level(), 2);
    ASSERT_EQ(events.befores.size(), 1u);
    ASSERT_EQ(events.merges.size(), 1u);
    for (const MergeInfo& info : {events.befores.front(), events.merges.front()}) {
        EXPECT_EQ(info.ItemType, ObjectType::AgriculturalCrops);
        EXPECT_EQ(info.ItemSort, ObjectSort::None);
        EXPECT_EQ(info.Level, 1);
        EXPECT_EQ(info.SpawnLevel, 2);
        EXPECT_EQ(info.MergingCount, 3);
        EXPECT_EQ(info.Amount, 1);
        EXPECT_EQ(info.LeftCount, 0);
        // The contact point lies where the finger left the item, in the drop cell.
        EXPECT_NEAR(info.Position.x, onto.x, 0.5f);
        EXPECT_NEAR(info.Position.y, onto.y, 0.5f);
        EXPECT_EQ(info.Position.z, 0.0f);
    }
    EXPECT_FALSE(merger->IsMergeFocus());
    EXPECT_THAT(GridInvariantViolations(farm_->grid()), IsEmpty());
}

TEST_F(FarmMergeTest, AReleaseRightAfterLeavingTheGroupMergesTheGroupOfTheLastCheck) {
    Load(Row(ObjectType::AgriculturalCrops, 1, 3));
    MergeEvents events;
    auto* merger = engine::FindObjectOfType<MergeAdapter>();
    const engine::Vector3 from = farm_->CellCentre({12, 10});
    const engine::Vector3 onto = farm_->CellCentre({10, 10});
    const engine::Vector3 away = farm_->CellCentre({10, 13});
    farm_->Down(from);
    for (int k = 1; k <= 30; ++k) {
        farm_->MoveTo(from + (onto - from) * (static_cast<float>(k) / 30.0f));
    }
    for (int frames = 0; !merger->IsMergeFocus() && frames < 60; ++frames) {
        farm_->MoveTo(onto);
    }
    ASSERT_TRUE(merger->IsMergeFocus());
    // One frame away (less than a check's wait), then up.
    farm_->MoveTo(away);
    farm_->Up(away);
    Step();
    EXPECT_EQ(events.merges.size(), 1u);
    EXPECT_THAT(Kinds(), ElementsAreArray({"AgriculturalCrops.2"}));
    EXPECT_THAT(GridInvariantViolations(farm_->grid()), IsEmpty());
}

struct MergeCase {
    const char* name;
    Records saved;
    Vector2Int dragged;
    Vector2Int onto;
    std::vector<std::string> after;    // kinds on the map afterwards, sorted
    int merges;                        // OnMerge raises
    std::vector<std::string> animals;  // animals the dogs manager was asked for
};

std::vector<MergeCase> MergeCases() {
    auto withDog = [](Vector2Int cell, ObjectSort sort) {
        return SavedItem(ObjectType::Basket, 1, cell, sort,
                         {std::make_shared<SaveSystem::ObjectData>(ObjectType::Dog, sort, 1)});
    };
    // (10, 10) and (12, 10) are not neighbours: dropped next to the first, the third makes two.
    Records apart{SavedItem(ObjectType::AgriculturalCrops, 1, {10, 10}),
                  SavedItem(ObjectType::AgriculturalCrops, 1, {12, 10}),
                  SavedItem(ObjectType::AgriculturalCrops, 1, {20, 10})};
    Records sorts{withDog({10, 10}, ObjectSort::Pug), withDog({11, 10}, ObjectSort::Pug),
                  withDog({12, 10}, ObjectSort::Poodle)};
    Records baskets{withDog({10, 10}, ObjectSort::Pug), withDog({11, 10}, ObjectSort::Pug),
                    withDog({12, 10}, ObjectSort::Pug)};
    const std::vector<std::string> crops2x2(2, "AgriculturalCrops.2");
    const std::vector<std::string> crops2x3(3, "AgriculturalCrops.2");
    return {
        {"five give two results",
         Row(ObjectType::AgriculturalCrops, 1, 5),
         {14, 10},
         {10, 10},
         crops2x2,
         1,
         {}},
        {"eight give three", Row(ObjectType::AgriculturalCrops, 1, 8), {17, 10}, {10, 10}, crops2x3, 1, {}},
        {"four give one and one back",
         Row(ObjectType::AgriculturalCrops, 1, 4),
         {13, 10},
         {10, 10},
         {"AgriculturalCrops.1", "AgriculturalCrops.2"},
         1,
         {}},
        {"seven give two and one back",
         Row(ObjectType::AgriculturalCrops, 1, 7),
         {16, 10},
         {10, 10},
         {"AgriculturalCrops.1", "AgriculturalCrops.2", "AgriculturalCrops.2"},
         1,
         {}},
        {"a group that is not connected",
         apart,
         {20, 10},
         {10, 11},
         std::vector<std::string>(3, "AgriculturalCrops.1"),
         0,
         {}},
        {"unequal sorts", sorts, {12, 10}, {10, 11}, std::vector<std::string>(3, "Basket.1"), 0, {}},
        {"baskets bring the dragged basket's animals", baskets, {12, 10}, {10, 10}, {}, 1, {"Dog.Pug.1"}},
        {"trash below level 3 releases its contents",
         Row(ObjectType::Trash, 2, 3),
         {12, 10},
         {10, 10},
         {"Coin.1", "Seed.1", "Wood.1"},
         1,
         {}},
        {"trash of level 3 merges by its rule",
         Row(ObjectType::Trash, 3, 3),
         {12, 10},
         {10, 10},
         {"Trash.4"},
         1,
         {}},
        {"thistles release their contents",
         Row(ObjectType::Thistle, 2, 3),
         {12, 10},
         {10, 10},
         {"Coin.1", "Seed.1"},
         1,
         {}},
    };
}

TEST_F(FarmMergeTest, WhatAMergeYields) {
    for (const MergeCase& c : MergeCases()) {
        SCOPED_TRACE(c.name);
        Load(c.saved);
        MergeEvents events;
        hayloft::testing::RecordingAnimalCreator dogs;
        farm_->DragCell(c.dragged, c.onto);
        Step();
        EXPECT_THAT(Kinds(), ElementsAreArray(c.after));
        EXPECT_EQ(events.merges.size(), static_cast<size_t>(c.merges));
        EXPECT_EQ(events.befores.size(), static_cast<size_t>(c.merges));
        EXPECT_THAT(dogs.animals, UnorderedElementsAreArray(c.animals));
        EXPECT_THAT(GridInvariantViolations(farm_->grid()), IsEmpty());
        farm_.reset();
        Restart();
        (void)SaveSystem::SaveSystemCore::RemoveDataFile();
    }
}

TEST_F(FarmMergeTest, AMergeWhoseResultsDoNotFitChangesNothing) {
    // Three two-cell trash of level 4 in a row, the rest of the map full: the four-cell result
    // finds no square among the cells they would leave.
    Records saved{SavedItem(ObjectType::Trash, 4, {10, 10}), SavedItem(ObjectType::Trash, 4, {12, 10}),
                  SavedItem(ObjectType::Trash, 4, {14, 10})};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (y == 10 && x >= 10 && x <= 15) {
                continue;
            }
            saved.push_back(SavedItem(ObjectType::Wood, 5, {x, y}));
        }
    }
    farm_ = Farm::Load(harness(), &saved);
    ASSERT_NE(farm_, nullptr);
    const size_t before = farm_->Items().size();
    MergeEvents events;
    farm_->DragCell({14, 10}, {10, 10});
    Step();
    EXPECT_EQ(farm_->Items().size(), before);
    const std::vector<std::string> kinds = Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "Trash.4"), 3);
    EXPECT_THAT(events.befores, IsEmpty());
    EXPECT_THAT(events.merges, IsEmpty());
    EXPECT_GE(farm_->window->mapIsOccupied, 1);
    EXPECT_THAT(GridInvariantViolations(farm_->grid()), IsEmpty());
}

// A first launch's starter items, each row one drag of a second as `drag-cell` plays it: a drop
// merges exactly when the cell it lands on touches (not diagonally) enough equal items, wherever
// the dragged item came from, even when the others touch each other only through that cell.
struct DropCase {
    Vector2Int from;
    Vector2Int to;
    bool merges;
    std::string onDrop;  // what stands on the drop cell afterwards, as "Thistle.1"
};

TEST_F(FarmMergeTest, AStarterItemMergesExactlyWhenTheCellItIsDroppedOnJoinsItsEquals) {
    // Crops on (12, 13), (13, 13), (12, 14); thistles on (16, 13), (17, 13), (17, 14).
    const DropCase cases[] = {
        {{13, 13}, {13, 14}, true, "AgriculturalCrops.2"},
        {{12, 14}, {14, 13}, true, "AgriculturalCrops.2"},
        {{12, 13}, {13, 14}, true, "AgriculturalCrops.2"},  // the other two touch only through it
        {{17, 14}, {16, 14}, true, "Seed.1"},               // a thistle merge gives its contents
        {{16, 13}, {16, 14}, true, "Seed.1"},
        {{17, 13}, {16, 14}, true, "Seed.1"},
        {{12, 13}, {14, 14}, false, "AgriculturalCrops.1"},  // touches none of them
        {{12, 14}, {14, 14}, false, "AgriculturalCrops.1"},  // diagonal to (13, 13)
        {{16, 13}, {18, 15}, false, "Thistle.1"},            // diagonal to (17, 14)
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE("drag-cell " + std::to_string(c.from.x) + " " + std::to_string(c.from.y) + " " +
                     std::to_string(c.to.x) + " " + std::to_string(c.to.y) + " 1");
        farm_ = Farm::FirstLaunch(harness());
        ASSERT_NE(farm_, nullptr);
        ASSERT_NE(farm_->ItemOn(c.from), nullptr);
        const std::string kind = MetaWorld::ToString(farm_->ItemOn(c.from)->GridItem()->ItemType()) + ".1";
        MergeEvents events;
        gestures().DragWorld(farm_->CellCentre(c.from), farm_->CellCentre(c.to), 1.0);
        Step(2);  // the merged items leave at the end of the frame

        const Map2DragNDrop::AreaItemDragNDrop* dropped = farm_->ItemOn(c.to);
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(MetaWorld::ToString(dropped->GridItem()->ItemType()) + "." +
                      std::to_string(dropped->GridItem()->Level()),
                  c.onDrop);
        const std::vector<std::string> kinds = Kinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), c.merges ? 0 : 3);
        EXPECT_EQ(events.merges.size(), c.merges ? 1u : 0u);
        EXPECT_THAT(GridInvariantViolations(farm_->grid()), IsEmpty());
        farm_.reset();
        Restart();
    }
}

}  // namespace
