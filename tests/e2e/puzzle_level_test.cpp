// From the farm into a puzzle level and back: the level that "CurrentLevel" names is built from its
// file and started, its exit to the farm costs the level, and a level the game cannot play sends the
// player back to the farm with the reason in the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/services/map_facade.h"
#include "puzzle/pieces/base_object.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/rules/level_controller.h"
#include "tests/support/analytics_rig.h"
#include "tests/support/farm_scene.h"
#include "tests/support/puzzle_board.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using hayloft::testing::AnalyticsRig;
using hayloft::testing::Farm;
using InGame::GameController;

using ItemKey = std::tuple<int, int, int, int>;  // type, level, x, y

// The items on the running farm.
std::vector<ItemKey> FarmItems(const Farm& farm) {
    // Two farms compare equal when they hold the same items on the same cells: the sort removes
    // the order in which the farm lists them, and duplicates are kept. Each item must have its
    // grid item by now, because it is read without a null check.
    std::vector<ItemKey> items;
    for (const auto* item : farm.Items()) {
        const MetaWorld::GridItem* on = item->GridItem();
        items.emplace_back(static_cast<int>(on->ItemType()), on->Level(), on->HoldPosition().gridPosition.x,
                           on->HoldPosition().gridPosition.y);
    }
    std::sort(items.begin(), items.end());
    return items;
}

// The analytics providers, kept across the scene loads of the test.
void KeepAnalytics() {
    AnalyticsRig().Build();
    // Objects are found by name through their components, so an object with several components is
    // marked more than once. A name that matches no object is passed over without a failure.
    for (const char* name : {"Services", "AppsFlyerProvider", "ByteBrewProvider", "GAProvider"}) {
        engine::World::Current().ForEachComponent<engine::Component>([name](engine::Component& c) {
            if (c.gameObject().name() == name) {
                engine::DontDestroyOnLoad(&c.gameObject());
            }
        });
    }
}

// Counts the recorded events that carry both the status and the level, so a test can tell one
// report from a repeated one. The level is compared as text, since event values are stored as
// strings.
int LevelEvents(const char* status, int level) {
    const auto& events = AnalyticsRig::appsFlyer().events();
    const auto has = [](const engine::RecordedEvent& e, const std::string& key, const std::string& value) {
        return std::find(e.values.begin(), e.values.end(), std::pair{key, value}) != e.values.end();
    };
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const engine::RecordedEvent& e) {
        return e.name == "level_winrate" && has(e, "status", status) &&
               has(e, "level_number", std::to_string(level));
    }));
}

class PuzzleLevelTest : public engine::test::WorldTest {
  protected:
    // The default lets a plain test build the fixture without arguments, while a derived fixture
    // can pass options with a data root of its own.
    explicit PuzzleLevelTest(engine::test::TestWorldOptions options = {}) : WorldTest(std::move(options)) {}

    // A load that is refused outright gives null and fails at once. Otherwise the scene changes
    // some frames later, so the frames are run until its name is the active one.
    bool EnterLevel() {
        if (engine::SceneManager::LoadSceneAsync("SampleScene") == nullptr) {
            return false;
        }
        return RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "SampleScene"; }, 10);
    }
    // The scene's name alone is not enough, because the farm's items may still be on their way
    // back. The facade is asked for again at each poll and may be null until the scene has
    // installed it.
    bool BackOnTheFarm() {
        return RunUntil([] {
            const MetaWorld::Services::IMapFacade* farm = MetaWorld::Services::MapFacade::Installed();
            return engine::SceneManager::GetActiveSceneName() == "MergeMainScene" && farm != nullptr &&
                   farm->IsRestored();
        });
    }
};

TEST_F(PuzzleLevelTest, AFirstLaunchEntersLevelOneAndItsExitReturnsToTheFarmAsItWas) {
    std::unique_ptr<Farm> farm = Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    KeepAnalytics();
    Step();
    const std::vector<ItemKey> before = FarmItems(*farm);
    ASSERT_FALSE(before.empty());
    // The farm is built anew on the way back, so what it held has to be in the save before the
    // level is entered.
    ASSERT_TRUE(farm->adapter().SaveGame());
    // With no stored level, the level 1 expected below comes from the game's fallback and not from
    // a value left behind.
    ASSERT_FALSE(engine::Preferences::HasKey("CurrentLevel"));

    ASSERT_TRUE(EnterLevel());
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentLevel, 1);
    ASSERT_TRUE(game->level);
    EXPECT_EQ(game->level->name(), "Level_001");
    EXPECT_EQ(LevelEvents("start", 1), 1);
    Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<InGame::BaseObject>().size(), 5u);
    // The level shows itself and starts: the farm's verifier hears it.
    EXPECT_TRUE(
        RunUntil([] { return engine::Preferences::GetString("puzzle_verifier_state") == "Start"; }, 120));
    EXPECT_FALSE(game->IsSpawned);

    // Leaving a level in progress counts as losing it, and the event must be there as soon as the
    // call returns, before the farm has loaded.
    game->MergeMainScene();
    EXPECT_EQ(LevelEvents("lose", 1), 1);
    ASSERT_TRUE(BackOnTheFarm());
    EXPECT_EQ(FarmItems(*farm), before);  // the farm of the scene loaded again
}

TEST_F(PuzzleLevelTest, ALevelNumberOutsideTheFilesSendsThePlayerBackToTheFarm) {
    // The farm's handle is released at the end of this statement; the rest of the test works on
    // the running scenes.
    ASSERT_NE(Farm::Load(harness()), nullptr);
    engine::Preferences::SetInt("CurrentLevel", 99);
    ASSERT_TRUE(EnterLevel());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Levels/Level_099.json: level 99 (\"CurrentLevel\") is not among"));
    // No level controller exists, so the refused number left no half-built level in the scene.
    EXPECT_EQ(InGame::LevelController::Instance(), nullptr);
    EXPECT_TRUE(BackOnTheFarm());
}

// The game's data, but for a first level whose file is bad.
struct BadFirstLevel {
    // Links each entry of the game's data into the temporary folder except the levels. That folder
    // has to be a real one: through a link, the bad file would be written into the game's own
    // data.
    BadFirstLevel() {
        const fs::path game = engine::Resources::FindDataRoot();
        for (const auto& entry : fs::directory_iterator(game)) {
            if (entry.path().filename() != "Levels") {
                fs::create_symlink(entry.path(), root.Path() / entry.path().filename());
            }
        }
        fs::create_directory(root.Path() / "Levels");
        fs::copy_file(hayloft::testing::kLevelFixtures / "bad" / "off_board.json",
                      root.Path() / "Levels" / "Level_001.json");
    }
    // Static, and given the path as an argument, so it can be called while the fixture's base
    // classes are still being built.
    static engine::test::TestWorldOptions Options(const fs::path& dataRoot) {
        engine::test::TestWorldOptions options;
        options.dataRoot = dataRoot;
        return options;
    }
    hayloft::testing::TempDir root;
};

// The order of the bases matters. The data folder comes first, so it is filled before its path
// goes to the world's options, and it is destroyed after the world that reads from it.
class RefusedLevelTest : private BadFirstLevel, public PuzzleLevelTest {
  protected:
    RefusedLevelTest() : PuzzleLevelTest(Options(root.Path())) {}
};

TEST_F(RefusedLevelTest, ABadLevelFileIsRefusedWithItsErrorAndThePlayerGoesBackToTheFarm) {
    ASSERT_NE(Farm::Load(harness()), nullptr);
    ASSERT_TRUE(EnterLevel());
    // The message must lead to the spot in the file: the first piece, its cell field and the value
    // found there.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Levels/Level_001.json: pieces[0].cell: (9, 2) is off the board"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Level 1 is refused; back to the farm"));
    EXPECT_TRUE(BackOnTheFarm());
    // The fallback "none" comes back when nothing was stored, so a refused level must not report a
    // start as the level in the first test does.
    EXPECT_EQ(engine::Preferences::GetString("puzzle_verifier_state", "none"), "none");
}

}  // namespace
