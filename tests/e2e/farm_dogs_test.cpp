// The farm's dogs as a player meets them: a merge of baskets lets a dog out, which the save game keeps;
// with the tutorial over, the search cycle sends a free dog to trash that waits for one, or to a tree,
// the dog walks there cell by cell, works and the contents or the product appear; a double tap on the
// trash sends a dog at once; after two jobs the dog sleeps in its house until the countdown ends, also
// across a restart in the middle of the sleep, or until the player pays to wake it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_actors/dog_houses/cooldown_manager.h"
#include "farm_actors/dog_houses/dogs_house_controller.h"
#include "farm_actors/dog_houses/dogs_house_manager.h"
#include "farm_actors/dog_houses/ui_dogs_wake_up.h"
#include "farm_actors/dogs/base_dog.h"
#include "farm_actors/dogs/dog_controller.h"
#include "farm_actors/dogs/dogs_manager.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "guidance/tutorial/tutorial_utility.h"
#include "tests/support/farm_scene.h"
#include "tests/support/world_options.h"

namespace {

using engine::Vector2Int;
using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::BaseDog;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::DogsManager;
using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;

using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;

constexpr Vector2Int kTrash{14, 12};
constexpr Vector2Int kHouse{16, 16};
constexpr Vector2Int kTree{11, 16};
constexpr Vector2Int kDogCell{12, 14};

std::map<std::string, int> Counts(const Farm& farm) {
    std::map<std::string, int> counts;
    for (const auto* dragNDrop : farm.Items()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        ++counts[MetaWorld::ToString(item->ItemType()) + " " + std::to_string(item->Level())];
    }
    return counts;
}

int Total(const std::map<std::string, int>& counts) {
    int total = 0;
    for (const auto& [kind, count] : counts) {
        total += count;
    }
    return total;
}

std::vector<BaseDog*> Dogs() {
    DogsManager* dogs = DogsManager::Instance();
    return dogs != nullptr ? dogs->SpawnDogs() : std::vector<BaseDog*>{};
}

std::vector<std::shared_ptr<SaveSystem::DogData>> SavedDogs(const SaveSystem::GameData& data) {
    std::vector<std::shared_ptr<SaveSystem::DogData>> dogs;
    for (const auto& record : data.DynamicItemsData()) {
        if (auto dog = std::dynamic_pointer_cast<SaveSystem::DogData>(record)) {
            dogs.push_back(dog);
        }
    }
    return dogs;
}

constexpr double kFrame = 0.05;  // s of game time a frame: the dogs' minutes pass quickly

int Frames(double seconds) {
    return static_cast<int>(seconds / kFrame);
}

class FarmDogsTest : public engine::test::WorldTest {
  protected:
    FarmDogsTest() : engine::test::WorldTest(hayloft::testing::WithFrameTime(kFrame)) {}

    // A farm with a level-2 trash, a dog house, an oak and one saved dog on its cell; the tutorial over.
    std::unique_ptr<Farm> LoadWorkingFarm(Records extra = {}) {
        MetaWorld::TutorialUtility::SetTutorialComplete(true);
        Records saved{SavedItem(ObjectType::Trash, 2, kTrash), SavedItem(ObjectType::DogsHouse, 1, kHouse),
                      SavedItem(ObjectType::OakTree, 1, kTree)};
        saved.insert(saved.end(), extra.begin(), extra.end());
        std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
        EXPECT_NE(farm, nullptr);
        if (farm == nullptr) {
            return nullptr;
        }
        if (Dogs().empty()) {
            const engine::Vector3 at = farm->CellCentre(kDogCell);
            EXPECT_TRUE(DogsManager::Instance()->CreateAnimal(ObjectType::Dog, 1, ObjectSort::BorderCollie,
                                                              {at.x, at.y}));
            Step(2);
        }
        return farm;
    }

    std::unique_ptr<Farm> RestartGame() {
        world().SetApplicationFocus(false);
        Restart();
        return Farm::Load(harness());
    }

    // Runs until every dog is in the house, at most that long.
    bool RunUntilAllAsleep(double seconds) {
        return RunUntil(
            [] {
                const std::vector<BaseDog*> dogs = Dogs();
                return !dogs.empty() &&
                       std::all_of(dogs.begin(), dogs.end(), [](BaseDog* d) { return d->IsInHouse(); });
            },
            Frames(seconds));
    }
};

TEST_F(FarmDogsTest, ABasketMergeLetsADogOutThatTheSaveGameKeeps) {
    const Records saved{SavedItem(ObjectType::Basket, 1, {10, 10}, ObjectSort::BorderCollie),
                        SavedItem(ObjectType::Basket, 1, {11, 10}, ObjectSort::BorderCollie),
                        SavedItem(ObjectType::Basket, 1, {10, 11}, ObjectSort::BorderCollie)};
    std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
    ASSERT_NE(farm, nullptr);
    const int tracks = CurrencySystemAdapter::TracksGet();
    farm->DragCell({10, 11}, {12, 10});
    RunFor(2.0);
    ASSERT_EQ(Dogs().size(), 1u);
    EXPECT_EQ(CurrencySystemAdapter::TracksGet(), tracks + 1);
    const engine::Vector3 where = Dogs()[0]->transform().position();

    farm = RestartGame();
    ASSERT_NE(farm, nullptr);
    const auto file = SaveSystem::SaveSystemCore::LoadData();
    ASSERT_NE(file, nullptr);
    const auto records = SavedDogs(*file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->itemSort, ObjectSort::BorderCollie);
    EXPECT_EQ(records[0]->level, 1);
    RunFor(1.0);
    ASSERT_EQ(Dogs().size(), 1u);
    EXPECT_NEAR(Dogs()[0]->transform().position().x, where.x, 0.01f);
    EXPECT_NEAR(Dogs()[0]->transform().position().y, where.y, 0.01f);
    EXPECT_EQ(CurrencySystemAdapter::TracksGet(), tracks + 1);  // a restored dog earns nothing
}

TEST_F(FarmDogsTest, AFreeDogClearsTheTrashThenHarvestsTheTreeThenSleepsUntilTheCountdownEnds) {
    std::unique_ptr<Farm> farm = LoadWorkingFarm();
    ASSERT_NE(farm, nullptr);
    ASSERT_EQ(Dogs().size(), 1u);
    BaseDog* dog = Dogs()[0];
    const std::map<std::string, int> before = Counts(*farm);

    // Within 45 s the cycle sends the dog to the trash, which it walks to cell by cell; its work
    // takes 2 s more.
    ASSERT_TRUE(RunUntil([&] { return dog->IsBusy(); }, Frames(45)));
    std::set<std::pair<int, int>> cells;
    ASSERT_TRUE(RunUntil(
        [&] {
            const engine::Vector3 at = dog->transform().position();
            cells.insert({static_cast<int>(std::lround(at.x * 4)), static_cast<int>(std::lround(at.y * 4))});
            return Total(Counts(*farm)) > Total(before);
        },
        Frames(10)));
    EXPECT_GT(cells.size(), 3u) << "the dog did not walk";
    EXPECT_EQ(Counts(*farm)["Trash 2"], 1);  // one use of its taps, the trash stays

    // The second job is the oak (the trash waits for a dog again, and trash goes first).
    const std::map<std::string, int> afterFirst = Counts(*farm);
    ASSERT_TRUE(RunUntil([&] { return Total(Counts(*farm)) > Total(afterFirst); }, Frames(60)));

    // Two jobs: home to sleep, and the countdown of 100 s runs.
    ASSERT_TRUE(RunUntilAllAsleep(30));
    const MetaWorld::CooldownManager* cooldown = MetaWorld::CooldownManager::Instance();
    ASSERT_NE(cooldown, nullptr);
    EXPECT_TRUE(cooldown->IsRunning());
    EXPECT_TRUE(engine::Preferences::HasKey(MetaWorld::CooldownManager::PrefKey));
    ASSERT_TRUE(RunUntil([&] { return !dog->IsSleeping(); }, Frames(110)));
    EXPECT_FALSE(engine::Preferences::HasKey(MetaWorld::CooldownManager::PrefKey));
    EXPECT_TRUE(RunUntil([&] { return dog->IsFree(); }, Frames(30)));
}

TEST_F(FarmDogsTest, ADoubleTapOnTrashSendsAFreeDogAtOnce) {
    std::unique_ptr<Farm> farm = LoadWorkingFarm();
    ASSERT_NE(farm, nullptr);
    BaseDog* dog = Dogs()[0];
    RunFor(1.0);
    ASSERT_TRUE(dog->IsFree());
    const engine::Vector3 at = farm->CellCentre(kTrash);
    for (int tap = 0; tap < 2; ++tap) {
        farm->Down(at);
        farm->Up(at);
    }
    Step(2);
    EXPECT_TRUE(dog->IsBusy());
    const std::map<std::string, int> before = Counts(*farm);
    EXPECT_TRUE(RunUntil([&] { return Total(Counts(*farm)) > Total(before); }, Frames(15)));
}

TEST_F(FarmDogsTest, TheSleepGoesOnAcrossARestartAndEndsOnTheWallClock) {
    std::unique_ptr<Farm> farm = LoadWorkingFarm();
    ASSERT_NE(farm, nullptr);
    Dogs()[0]->SetCountActionsCurrent(0);
    Dogs()[0]->CheckBackMove();
    ASSERT_TRUE(RunUntilAllAsleep(20));
    RunFor(30.0);

    // A restart 30 s into the sleep, with 40 s gone by on the wall clock: 30 s are left.
    clock().Advance(std::chrono::seconds(40));
    farm = RestartGame();
    ASSERT_NE(farm, nullptr);
    RunFor(1.0);
    ASSERT_EQ(Dogs().size(), 1u);
    EXPECT_TRUE(Dogs()[0]->IsInHouse());
    const MetaWorld::CooldownManager* cooldown = MetaWorld::CooldownManager::Instance();
    ASSERT_TRUE(cooldown->IsRunning());
    EXPECT_NEAR(cooldown->SecondsLeft(), 100.0f - 40.0f - 1.0f, 1.5f);

    // Time in the background counts as soon as the focus comes back.
    clock().Advance(std::chrono::seconds(70));
    world().SetApplicationFocus(false);
    world().SetApplicationFocus(true);
    Step(3);
    EXPECT_FALSE(cooldown->IsRunning());
    EXPECT_TRUE(RunUntil([] { return Dogs()[0]->IsFree(); }, Frames(30)));
}

TEST_F(FarmDogsTest, PayingFiveCrystalsWakesTheDogsAndTooFewChangeNothing) {
    std::unique_ptr<Farm> farm = LoadWorkingFarm();
    ASSERT_NE(farm, nullptr);
    Dogs()[0]->SetCountActionsCurrent(0);
    Dogs()[0]->CheckBackMove();
    ASSERT_TRUE(RunUntilAllAsleep(20));
    auto* button = MetaWorld::DogsHouseManager::Instance()
                       ->SearcDogsHouse()
                       ->GetComponentInChildren<MetaWorld::UIDogsWakeUp>(true);
    ASSERT_NE(button, nullptr);

    (void)CurrencySystemAdapter::CrystalsSpend(CurrencySystemAdapter::CrystalsGet());
    CurrencySystemAdapter::CrystalsEarn(4);
    EXPECT_FALSE(button->OnClick());
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 4);
    EXPECT_TRUE(MetaWorld::CooldownManager::Instance()->IsRunning());
    EXPECT_TRUE(Dogs()[0]->IsInHouse());

    CurrencySystemAdapter::CrystalsEarn(3);
    EXPECT_TRUE(button->OnClick());
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 2);
    EXPECT_FALSE(MetaWorld::CooldownManager::Instance()->IsRunning());
    EXPECT_TRUE(RunUntil([] { return Dogs()[0]->IsFree(); }, Frames(30)));
    EXPECT_FALSE(button->OnClick()) << "nothing sleeps: no crystals for nothing";
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), 2);
}

}  // namespace
