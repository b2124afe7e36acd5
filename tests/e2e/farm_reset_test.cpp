// The reset of the player's progress on the loaded farm: the farm that comes back is a first launch
// (starter items, starting balances), nothing of the old game survives it, and the old farm can no
// longer save itself over the reset.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/debug/debug_api.h"
#include "farm_map/debug/progress_reset.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/puzzle_handoff/puzzle_verifier_core.h"
#include "farm_map/puzzle_handoff/settings_chests.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "foundation/ui/zeth_timer_utils.h"
#include "foundation/ui/zeth_timer_view.h"
#include "guidance/tutorial/tutorial_utility.h"
#include "tests/support/farm_scene.h"

namespace {

using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::CurrencySystemAdapter;
using MetaWorld::ObjectType;
using SaveSystem::SaveSystemAdapter;
using SaveSystem::SaveSystemCore;
using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;

// Every item on the map as "kind level at x,y", in the grid's order.
std::vector<std::string> Kinds(const Farm& farm) {
    std::vector<std::string> items;
    for (const auto* dragNDrop : farm.Items()) {
        const MetaWorld::GridItem* item = dragNDrop->GridItem();
        const engine::Vector2Int cell = item->HoldPosition().gridPosition;
        items.push_back(std::string(MetaWorld::ToString(item->ItemType())) + " " +
                        std::to_string(item->Level()) + " at " + std::to_string(cell.x) + "," +
                        std::to_string(cell.y));
    }
    std::sort(items.begin(), items.end());
    return items;
}

struct Balances {
    int tracks, coins, seeds, woods, crystals, stars;
    bool operator==(const Balances&) const = default;
};

Balances Now() {
    return {CurrencySystemAdapter::TracksGet(),   CurrencySystemAdapter::CoinsGet(),
            CurrencySystemAdapter::SeedsGet(),    CurrencySystemAdapter::WoodsGet(),
            CurrencySystemAdapter::CrystalsGet(), CurrencySystemAdapter::StarsGet()};
}

bool SaveFileExists() {
    return std::filesystem::exists(SaveSystemCore::GetDataFullPath()) ||
           std::filesystem::exists(SaveSystemCore::GetDataFullPath() + ".bak");
}

class FarmResetTest : public engine::test::WorldTest {
  protected:
    // The old game: items of its own on the map, balances, progress in the preferences, a countdown.
    std::unique_ptr<Farm> PlayedGame() {
        const Records saved{SavedItem(ObjectType::Wood, 3, {10, 10}),
                            SavedItem(ObjectType::Trash, 2, {11, 12}),
                            SavedItem(ObjectType::Chest, 1, {12, 10})};
        std::unique_ptr<Farm> farm = Farm::Load(harness(), &saved);
        if (farm == nullptr) {
            return nullptr;
        }
        engine::Preferences::SetInt("start_values_initializer", 1);
        CurrencySystemAdapter::TracksEarn(30);
        CurrencySystemAdapter::CrystalsEarn(400);
        CurrencySystemAdapter::SeedsEarn(7);
        for (const char* key : {"CurrentLevel", "puzzle_looped_level", "intro_3d", "Booster_TowTruck",
                                "DogHouseCooldown", "starter_box", "task_last_id"}) {
            engine::Preferences::SetInt(key, 4);
        }
        engine::Preferences::SetString(CurrencySystemAdapter::LastEarnPrefsName, "{\"earns\":[]}");
        const std::vector<Chests::RewardInfo> chest{Chests::RewardInfo(1, 1, 0)};
        chestKey_ = Chests::ChestsDatabase::CreateChest(chest).value_or("");
        MetaWorld::TutorialUtility::SetTutorialComplete(true);
        MetaWorld::TutorialUtility::SetTutorialStateComplete(MetaWorld::GameStates::TMerge3);
        MetaWorld::PuzzleToMeta::PuzzleVerifierCore::SetState(
            MetaWorld::PuzzleToMeta::PuzzleVerifierState::RewardCurrency);
        // A parcel's countdown running in the old farm: its view goes only with the old scene.
        auto* countdown = engine::GameObject::Create("ParcelCountdown")->AddComponent<Zeth::ZethTimerView>();
        countdown->realtime = true;
        countdown->uniqIndex = 7;
        Step();
        countdown->RestartTimer(600).PlayTimer();
        countdown_ = countdown;
        world().SetApplicationFocus(false);  // the countdown and the farm are saved
        world().SetApplicationFocus(true);
        EXPECT_TRUE(Zeth::ZethTimerUtils::GetValue(7).has_value());
        // What the parcels and the neighbour exchange keep.
        engine::Preferences::SetString("neighbor_exchange_state", "{\"offers\":[1]}");
        engine::Preferences::SetInt("neighbor_exchange_counter", 3);
        engine::Preferences::SetString("trash_uses", "{\"trash-1\":2}");
        for (const char* key :
             {"parcel_delivery_state", "parcel_delivery_progress_state", "parcel_delivery_low_cost_count"}) {
            engine::Preferences::SetString(key, "2");
        }
        EXPECT_TRUE(farm->adapter().SaveGame());
        return farm;
    }

    // The debug tools' reset of the whole progress, then a new start of the farm.
    static void DiscardGameProgress() {
        engine::GameObject::Create("DebugPanel")->AddComponent<MetaWorld::DebugAPI>()->DiscardGameProgress();
    }
    // Restarts the farm through the reset as the debug tools do, and waits for the new farm.
    [[nodiscard]] bool ResetAndRestart() {
        DiscardGameProgress();
        return NewFarmRestored();
    }
    // Once the old farm's scene has gone and the new farm has restored its map.
    [[nodiscard]] bool NewFarmRestored() {
        // A Ref, not the address: the new farm's adapter may take the old one's place in memory.
        const engine::Ref<MetaWorld::MapAdapter> old = MetaWorld::MapAdapter::Instance();
        return RunUntil([old] {
            const MetaWorld::MapAdapter* now = MetaWorld::MapAdapter::Instance();
            return now != nullptr && now != old.Get() && now->IsRestored();
        });
    }

    engine::Ref<Zeth::ZethTimerView> countdown_;
    std::string chestKey_;
};

TEST_F(FarmResetTest, TheRestartedFarmIsAFirstLaunchWithNothingOfTheOldGame) {
    // What a first launch looks like, in a folder of its own.
    std::vector<std::string> firstLaunch;
    Balances startingBalances{};
    {
        std::unique_ptr<Farm> fresh = Farm::FirstLaunch(harness());
        ASSERT_NE(fresh, nullptr);
        firstLaunch = Kinds(*fresh);
        startingBalances = Now();
    }
    ASSERT_FALSE(firstLaunch.empty());
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(SaveSystemCore::RemoveDataFile());
    Restart();

    std::unique_ptr<Farm> old = PlayedGame();
    ASSERT_NE(old, nullptr);
    ASSERT_NE(Kinds(*old), firstLaunch);
    ASSERT_TRUE(ResetAndRestart());
    const Farm& farm = *old;  // the facade it reads is the new farm's

    EXPECT_EQ(Kinds(farm), firstLaunch);
    EXPECT_EQ(Now(), startingBalances);
    EXPECT_EQ(CurrencySystemAdapter::TracksGet(), 0);
    EXPECT_FALSE(MetaWorld::TutorialUtility::IsTutorialComplete());
    EXPECT_EQ(MetaWorld::TutorialUtility::GetTutorialStateComplete(), MetaWorld::GameStates::Tutorial);
    EXPECT_EQ(MetaWorld::PuzzleToMeta::PuzzleVerifierCore::GetLevelState(),
              MetaWorld::PuzzleToMeta::PuzzleVerifierState::None);
    EXPECT_FALSE(countdown_);                                     // it went with the old farm
    EXPECT_FALSE(Zeth::ZethTimerUtils::GetValue(7).has_value());  // and did not write its record back
    for (const char* key :
         {"CurrentLevel", "puzzle_looped_level", "intro_3d", "Booster_TowTruck", "DogHouseCooldown",
          "starter_box", CurrencySystemAdapter::LastEarnPrefsName, "parcel_delivery_state",
          "parcel_delivery_progress_state", "parcel_delivery_low_cost_count", "trash_uses"}) {
        EXPECT_FALSE(engine::Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(engine::Preferences::GetString("neighbor_exchange_state", "missing"), "");
    EXPECT_EQ(engine::Preferences::GetInt("neighbor_exchange_counter", -1), 0);
    EXPECT_EQ(engine::Preferences::GetInt("task_last_id", 0), -1);  // set, not deleted
    ASSERT_FALSE(chestKey_.empty());
    EXPECT_FALSE(engine::Preferences::HasKey(chestKey_));  // the chest won in the old game
    EXPECT_FALSE(engine::Preferences::HasKey(Chests::ChestsDatabase::ListKey));
    EXPECT_FALSE(SaveSystemCore::IsSystemLocked());

    // The new game reached the file at once: a restart of the game brings back the same farm.
    Restart();
    std::unique_ptr<Farm> again = Farm::Load(harness());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Kinds(*again), firstLaunch);
    EXPECT_EQ(Now(), startingBalances);
}

TEST_F(FarmResetTest, TheOldFarmCannotSaveItselfOverTheReset) {
    std::unique_ptr<Farm> old = PlayedGame();
    ASSERT_NE(old, nullptr);
    const std::vector<std::string> oldItems = Kinds(*old);
    DiscardGameProgress();

    // Before the new farm starts, the old one still runs: its save (a quit, a lost focus) puts its
    // items back into the game it reads, and writes nothing.
    EXPECT_FALSE(old->adapter().SaveGame());
    EXPECT_FALSE(SaveSystemAdapter::SaveData());
    EXPECT_FALSE(SaveFileExists());

    ASSERT_TRUE(NewFarmRestored());
    const std::vector<std::string> items = Kinds(*old);
    for (const std::string& item : oldItems) {
        EXPECT_THAT(items, ::testing::Not(::testing::Contains(item)));
    }
    EXPECT_TRUE(SaveFileExists());  // the new farm's first launch saved
}

TEST_F(FarmResetTest, AResetWithoutRestartLeavesNoSaveAndNoCachedGame) {
    std::unique_ptr<Farm> old = PlayedGame();
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(SaveFileExists());
    EXPECT_TRUE(SaveSystem::ProgressReset::ResetGameDataOnDestroy());
    EXPECT_FALSE(SaveFileExists());
    EXPECT_TRUE(SaveSystemAdapter::Data().AreaItemsData().empty());
    EXPECT_FALSE(SaveSystemCore::IsSystemLocked());
}

}  // namespace
