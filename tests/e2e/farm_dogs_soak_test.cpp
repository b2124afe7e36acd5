// A soak of the farm's dogs: 20 dogs working a farm of 500 items for 10 minutes of game time, the
// player double-tapping trash every few seconds, the game saved every minute and restarted twice. No
// dog stays busy for ever, and a restart brings back every item and dog that was saved, none twice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/items/trash.h"
#include "farm_map/save/save_system_adapter.h"
#include "guidance/tutorial/tutorial_utility.h"
#include "scenes/farm_actors_scene.h"
#include "tests/support/big_farm.h"
#include "tests/support/grid_invariants.h"
#include "tests/support/world_options.h"

namespace {

using hayloft::testing::BigFarm;
using MetaWorld::BaseDog;
using MetaWorld::DogsManager;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

constexpr int kDogs = 20;
constexpr double kFrame = 0.1;        // s of game time a frame
constexpr double kSegment = 200.0;    // s between two restarts: three segments make 10 minutes
constexpr double kSaveEvery = 60.0;   // s
constexpr double kTapEvery = 3.0;     // s
constexpr double kLongestJob = 90.0;  // s a dog may stay busy in one go

// Kind, level and cell of every item, counted.
std::map<std::string, int> Snapshot(const Map2DragNDrop::Map2dGridManager& grid) {
    std::map<std::string, int> items;
    for (const auto* dragNDrop : grid.GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        const engine::Vector2Int at = item->ItemData()->GridPosition();
        ++items[MetaWorld::ToString(item->ItemType()) + " " + std::to_string(item->Level()) + " at " +
                std::to_string(at.x) + "," + std::to_string(at.y)];
    }
    return items;
}

class FarmDogsSoakTest : public engine::test::WorldTest {
  protected:
    FarmDogsSoakTest() : engine::test::WorldTest(hayloft::testing::WithFrameTime(kFrame)) {}

    // The farm of 500 items with the farm actors, its items from `records`; a dog house and some
    // trees among them.
    std::optional<BigFarm> Load(const std::vector<std::shared_ptr<SaveSystem::ISaveData>>* saved) {
        scenes::RegisterAll();
        BigFarm farm = hayloft::testing::BuildBigFarm({.side = 30, .items = 500});
        if (saved != nullptr) {
            farm.records = *saved;
        } else {
            for (size_t i = 40; i < farm.records.size(); i += 60) {
                auto tree = std::static_pointer_cast<SaveSystem::AreaItemData>(
                    MetaWorld::MapAdapter::GetSpawnData({ObjectType::OakTree, ObjectSort::None, 1}));
                tree->SetGridPosition(
                    std::static_pointer_cast<SaveSystem::AreaItemData>(farm.records[i])->GridPosition());
                farm.records[i] = tree;
            }
            auto house = std::static_pointer_cast<SaveSystem::AreaItemData>(
                MetaWorld::MapAdapter::GetSpawnData({ObjectType::DogsHouse, ObjectSort::None, 1}));
            house->SetGridPosition({27, 29});
            std::erase_if(farm.records, [](const auto& record) {
                const engine::Vector2Int at =
                    std::static_pointer_cast<SaveSystem::AreaItemData>(record)->GridPosition();
                return at.x >= 27 && at.y >= 28;
            });
            farm.records.push_back(house);
        }
        scenes::AddFarmActors(farm.scene.grid.map());
        if (!hayloft::testing::RestoreBigFarm(farm, harness())) {
            return std::nullopt;
        }
        Step(3);
        return farm;
    }

    // Runs a segment: trash double-tapped now and then, saves now and then; a fatal failure when a dog
    // stays busy too long.
    void Play(BigFarm& farm, double seconds) {
        std::map<const BaseDog*, double> busySince;
        double now = 0.0;
        double nextTap = 0.0;
        double nextSave = kSaveEvery;
        int pick = 0;
        while (now < seconds) {
            if (now >= nextTap) {
                nextTap += kTapEvery;
                std::vector<MetaWorld::Trash*> waiting;
                for (auto* dragNDrop :
                     farm.scene.grid.grid().GetItemDragNDropsOfType<Map2DragNDrop::AreaItemDragNDrop>()) {
                    auto* trash = dynamic_cast<MetaWorld::Trash*>(dragNDrop->GridItem());
                    if (trash != nullptr && trash->Level() > 1 && !trash->IsBusy()) {
                        waiting.push_back(trash);
                    }
                }
                if (!waiting.empty()) {
                    pick = (pick + 7) % static_cast<int>(waiting.size());
                    waiting[static_cast<size_t>(pick)]->OnDoubleTap();
                }
            }
            if (now >= nextSave) {
                nextSave += kSaveEvery;
                world().SetApplicationFocus(false);
                world().SetApplicationFocus(true);
            }
            Step();
            now += kFrame;
            for (const BaseDog* dog : DogsManager::Instance()->SpawnDogs()) {
                if (!dog->IsBusy()) {
                    busySince.erase(dog);
                } else if (const auto [it, added] = busySince.emplace(dog, now); !added) {
                    ASSERT_LT(now - it->second, kLongestJob) << dog->gameObject().name() << " stays busy";
                }
            }
        }
    }
};

TEST_F(FarmDogsSoakTest, TwentyDogsWorkTenMinutesAcrossSavesAndRestarts) {
    MetaWorld::TutorialUtility::SetTutorialComplete(true);
    std::optional<BigFarm> farm = Load(nullptr);
    ASSERT_TRUE(farm);
    for (int i = 0; i < kDogs; ++i) {
        const engine::Vector3 at = farm->scene.grid.CellCentre(2 + i, 8);
        ASSERT_TRUE(DogsManager::Instance()->CreateAnimal(ObjectType::Dog, 1 + i % 3,
                                                          ObjectSort::BorderCollie, {at.x, at.y}));
    }
    Step(3);
    ASSERT_EQ(DogsManager::Instance()->SpawnDogs().size(), static_cast<size_t>(kDogs));
    const size_t itemsAtStart = Snapshot(farm->scene.grid.grid()).size();

    for (int segment = 0; segment < 3; ++segment) {
        SCOPED_TRACE("segment " + std::to_string(segment));
        Play(*farm, kSegment);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_THAT(hayloft::testing::GridInvariantViolations(farm->scene.grid.grid()), testing::IsEmpty());
        world().SetApplicationFocus(false);  // saved
        const std::map<std::string, int> before = Snapshot(farm->scene.grid.grid());
        if (segment == 2) {
            EXPECT_GT(before.size(), itemsAtStart / 2);
            break;
        }
        Restart();
        SaveSystem::SaveSystemAdapter::LoadData();
        farm = Load(&SaveSystem::SaveSystemAdapter::Data().AreaItemsData());
        ASSERT_TRUE(farm);
        EXPECT_EQ(Snapshot(farm->scene.grid.grid()), before);
        EXPECT_EQ(DogsManager::Instance()->SpawnDogs().size(), static_cast<size_t>(kDogs));
    }
}

}  // namespace
