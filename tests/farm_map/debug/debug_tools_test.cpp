// The testers' panel: the menu's bindings and skip buttons, and the debug reveal of regions.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/debug/debug_api.h"
#include "farm_map/debug/debug_menu.h"
#include "farm_map/debug/debug_region.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "farm_map/save/save_system_core.h"
#include "farm_map/services/dogs_registry.h"
#include "farm_map/services/tutorial_progress.h"
#include "tests/farm_map/regions/region_fixture.h"

namespace {

using MetaWorld::CurrencySystemAdapter;
using MetaWorld::DebugAPI;
using MetaWorld::DebugMenu;

// A click as the event system delivers it.
void Click(engine::Button& button) {
    engine::PointerEventData data;
    // The cast makes the call go through the interface of the click handler, and event data with
    // default values is enough for it.
    static_cast<engine::PointerClickHandler&>(button).OnPointerClick(data);
}

// Answers with the completion state it was built with, so a test can choose it without playing the
// tutorial. The last step is NoStep in both states.
class FixedTutorial final : public MetaWorld::Services::ITutorialProgress {
  public:
    explicit FixedTutorial(bool complete) : complete_(complete) {}
    [[nodiscard]] bool IsTutorialComplete() const override { return complete_; }
    [[nodiscard]] int LastCompletedStep() const override { return MetaWorld::Services::TutorialProgress::NoStep; }

  private:
    bool complete_;
};

class DebugMenuTest : public engine::test::WorldTest {
  protected:
    engine::Button* MakeButton(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Button>();
    }
    // Builds a panel with the API and the menu on one object and assigns the buttons before the
    // step that starts them. What the menu reads at its start, such as the intro key and the
    // tutorial progress, has to be set before this call.
    DebugMenu* MakeMenu() {
        auto* panel = engine::GameObject::Create("DebugPanel");
        panel->AddComponent<DebugAPI>();
        auto* menu = panel->AddComponent<DebugMenu>();
        menu->skipIntro = MakeButton("SkipIntro");
        menu->skipTutorial = MakeButton("SkipTutorial");
        menu->addCrystals = MakeButton("AddCrystals");
        Step();
        return menu;
    }
};

TEST_F(DebugMenuTest, ShowsOnlyTheSkipThatIsLeft) {
    struct Row {
        int intro;  // "intro_3d"; -1 leaves it out
        bool tutorialComplete;
        bool skipTutorialShown, skipIntroShown;
    };
    // The intro skip is shown only while the key is absent: a stored 0 hides it just as a stored 1
    // does. The tutorial skip depends on the tutorial alone, so the third row shows neither.
    for (const Row row :
         {Row{-1, true, false, true}, Row{1, false, true, false}, Row{0, true, false, false}}) {
        // Removes what the previous row stored, since -1 stands for no key at all.
        engine::Preferences::DeleteKey("intro_3d");
        if (row.intro != -1) {
            engine::Preferences::SetInt("intro_3d", row.intro);
        }
        const FixedTutorial tutorial(row.tutorialComplete);
        // The address of a local object is installed, so it is taken out again before the object
        // goes out of scope at the end of the row.
        MetaWorld::Services::TutorialProgress::Install(&tutorial);
        const DebugMenu* menu = MakeMenu();
        EXPECT_EQ(menu->skipTutorial.Get()->gameObject().activeSelf(), row.skipTutorialShown) << row.intro;
        EXPECT_EQ(menu->skipIntro.Get()->gameObject().activeSelf(), row.skipIntroShown) << row.intro;
        MetaWorld::Services::TutorialProgress::Install(nullptr);
    }
}

TEST_F(DebugMenuTest, AButtonRunsItsActionOnlyWhileTheMenuIsEnabled) {
    // The currency is prepared before the first balance is read, and the test compares with that
    // balance instead of a fixed number.
    CurrencySystemAdapter::PrepareCurrency();
    DebugMenu* menu = MakeMenu();
    const int before = CurrencySystemAdapter::CrystalsGet();
    Click(*menu->addCrystals.Get());
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), before + 5);
    // Only the menu is disabled. The button stays active and still gets the click, so the
    // unchanged balance shows that the menu no longer reacts to it.
    menu->SetEnabled(false);
    Click(*menu->addCrystals.Get());
    EXPECT_EQ(CurrencySystemAdapter::CrystalsGet(), before + 5);
}

class DebugAPITest : public engine::test::WorldTest {};

// Writes down what the debug actions ask of the dogs, in order.
class RecordingDogs final : public MetaWorld::Services::IDogsRegistry,
                            public MetaWorld::Services::IDogHouses {
  public:
    void KillAllAnimals() override { calls += "kill "; }
    // Returning true reports that a house was woken. Both interfaces write to the same string,
    // which keeps the order between their calls.
    bool WakeUpFirst() override {
        calls += "wake ";
        return true;
    }
    std::string calls;
};

TEST_F(DebugAPITest, DeletingThePetsRemovesEveryDogThenWakesTheFirstHouse) {
    auto* api = engine::GameObject::Create("DebugPanel")->AddComponent<DebugAPI>();
    api->DeleteAllPets();  // nothing installed: nothing happens
    RecordingDogs dogs;
    // The object implements both interfaces, so the casts pick which overload of Install is
    // called. Both are needed, as the removal and the waking go through different ones.
    MetaWorld::Services::DogsRegistry::Install(static_cast<MetaWorld::Services::IDogsRegistry*>(&dogs));
    MetaWorld::Services::DogsRegistry::Install(static_cast<MetaWorld::Services::IDogHouses*>(&dogs));
    api->DeleteAllPets();
    api->WakeUpDogs();
    // DeleteAllPets accounts for "kill wake " and WakeUpDogs for the last "wake ".
    EXPECT_EQ(dogs.calls, "kill wake wake ");
}

TEST_F(DebugAPITest, ResetTasksEmptiesTheSavedTaskListInMemoryOnly) {
    // Added in memory without saving, so the list is not empty to begin with and a file found at
    // the end could only come from ResetTasks.
    SaveSystem::SaveSystemAdapter::Data().TaskContexts().push_back(
        std::make_shared<SaveSystem::ObjectData>());
    engine::GameObject::Create("DebugPanel")->AddComponent<DebugAPI>()->ResetTasks();
    EXPECT_TRUE(SaveSystem::SaveSystemAdapter::Data().TaskContexts().empty());
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveSystemCore::GetDataFullPath()));
}

class DebugRegionsTest : public hayloft::testing::RegionFixture {
  protected:
    void SetUp() override {
        RegionFixture::SetUp();
        // One row of four cells, two in region 1 and two in region 2, with prices of 12 and 20
        // tracks.
        Build({"1122"}, nlohmann::json::parse(R"([
            {"region": 1, "pointsToUnlock": 12, "cellPrice": 3},
            {"region": 2, "pointsToUnlock": 20, "cellPrice": 3}])"));
        api_ = engine::GameObject::Create("DebugPanel")->AddComponent<DebugAPI>();
        Start();
    }
    DebugAPI* api_ = nullptr;
};

TEST_F(DebugRegionsTest, TheNextRegionIsRevealedWithTheTracksRaisedOnlyToItsPrice) {
    struct Row {
        int tracks, after;
    };
    // The rows build on each other: 5 tracks are raised to 12 to reveal region 1, so the next
    // region is then 2. Its price of 20 is below 40, so those tracks stay as they are.
    for (const Row row : {Row{5, 12}, Row{40, 40}}) {
        SetTracks(row.tracks);
        api_->OpenNextRegionInClouds();
        RunReveal();
        EXPECT_FALSE(region(row.tracks == 5 ? 1 : 2).isInClouds) << row.tracks;
        EXPECT_EQ(CurrencySystemAdapter::TracksGet(), row.after) << row.tracks;
    }
}

TEST_F(DebugRegionsTest, TheListedRegionsAreRevealedWithEveryLockOpenAfterTheReveal) {
    auto* island = engine::GameObject::Create("Island")->AddComponent<MetaWorld::DebugRegion>();
    // Listed in reverse, so the reveal does not depend on the regions' numbers being in order.
    island->regions = {&region(2), &region(1)};
    island->OpenIsland();
    RunReveal();
    // Covers the four cells of the row, so both regions are checked.
    for (int x = 0; x < 4; ++x) {
        EXPECT_TRUE(lock(x, 0).IsUnlocked()) << x;
        EXPECT_TRUE(cell(x, 0).Interactable()) << x;
    }
    EXPECT_TRUE(region(1).isOpen);
    EXPECT_TRUE(region(2).isOpen);
}

}  // namespace
