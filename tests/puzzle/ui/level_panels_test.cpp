// The goal preview that opens a level and the level's settings panel, in "SampleScene" with the
// shipped levels: level 1 has no special goal, level 2 has cows to free.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/rules/game_controller.h"
#include "puzzle/ui/bttn_level.h"
#include "puzzle/ui/level_select.h"
#include "puzzle/ui/ui_lose_panel.h"
#include "puzzle/ui/ui_main_panel.h"
#include "puzzle/ui/ui_panel.h"
#include "puzzle/ui/ui_preview_task_panel.h"
#include "puzzle/ui/ui_task_info.h"
#include "puzzle/ui/unfinished_goals_view.h"
#include "scenes/scene_list.h"

namespace {

using InGame::GameController;

// Fixture on the game's own data. It counts how often the game starts and looks up the goal
// preview after each load of the level scene, which is enough to tell whether a preview held the
// start back.
class LevelPanelsTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        scenes::RegisterAll();
        // Subscribed before a level is entered, so that the first start is counted too. The one
        // subscription serves all the loads of a test.
        starts_ = GameController::OnStartGame().Subscribe([this] { ++starts; });
    }

    // The level number goes into the preferences before the load, because the scene reads it from
    // there. The preview is looked up anew each time, as the one from an earlier load belongs to
    // the old scene.
    void Enter(int level) {
        engine::Preferences::SetInt("CurrentLevel", level);
        ASSERT_TRUE(LoadScene("SampleScene"));
        preview = engine::FindObjectOfType<InGame::UIPreviewTaskPanel>();
        ASSERT_NE(preview, nullptr);
    }

    [[nodiscard]] bool PreviewShown() const { return preview->panel->activeSelf(); }

    // Enter does not reset this. A test that enters more than one level sets it to 0 itself, or
    // the starts of the earlier round would count in the next.
    int starts = 0;
    InGame::UIPreviewTaskPanel* preview = nullptr;
    // Declared after the counter, so it is destroyed first and its callback cannot reach a counter
    // that is gone.
    engine::Subscription starts_;
};

TEST_F(LevelPanelsTest, ALevelWithoutASpecialGoalStartsAfterTheDelayWithNoPreview) {
    Enter(1);
    ASSERT_TRUE(RunUntil([this] { return starts > 0; }, 180));
    EXPECT_FALSE(preview->isTask);
    EXPECT_FALSE(PreviewShown());
    // Long enough for a late second start, for instance from a preview's timed close, to show up
    // in the count.
    RunFor(3.0);
    EXPECT_EQ(starts, 1);
}

TEST_F(LevelPanelsTest, TheCowsArePreviewedForTwoSecondsOrUntilATap) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        starts = 0;
        Enter(2);
        ASSERT_TRUE(RunUntil([this] { return PreviewShown(); }, 180));
        EXPECT_TRUE(preview->isTask);
        EXPECT_EQ(preview->description->text(), "Free the cows");
        EXPECT_EQ(preview->icon->sprite(), "CowDown");
        EXPECT_EQ(starts, 0);
        if (tapped) {
            // The tap closes the preview and starts the game in the same call, so both are checked
            // without a step.
            preview->Hide();
            EXPECT_EQ(starts, 1);
            EXPECT_FALSE(PreviewShown());
        } else {
            // 1.5 seconds is still inside the two-second preview, so nothing may have started. The
            // wait that follows covers the remaining half second.
            RunFor(1.5);
            EXPECT_EQ(starts, 0);
            EXPECT_TRUE(RunUntil([this] { return starts == 1; }, 60));
            EXPECT_FALSE(PreviewShown());
        }
        RunFor(3.0);  // the timed close after a tap does nothing
        EXPECT_EQ(starts, 1);
    }
}

TEST_F(LevelPanelsTest, TheSettingsPanelBlocksTheBoardAndItsLevelsExitIsFree) {
    Enter(1);
    ASSERT_TRUE(RunUntil([this] { return starts > 0; }, 180));
    Step(2);
    int shots = 0;
    const engine::Subscription counted = InGame::ArrowController::OnProjectileSpawn().Subscribe(
        [&](engine::Vector2, InGame::Directions) { ++shots; });
    auto* settings = engine::FindObjectOfType<InGame::UIMainPanel>();
    ASSERT_NE(settings, nullptr);

    GameController::Instance()->Settings();
    EXPECT_TRUE(settings->panel->activeSelf());
    EXPECT_TRUE(InGame::UIPanel::IsShowing());
    // The same arrow that fires in play must do nothing while a panel is showing.
    InGame::ArrowController::At({8, 4})->OnTap();
    EXPECT_EQ(shots, 0);
    // The debug win is off in a shipped game.
    InGame::UIMainPanel::AutoWin();
    EXPECT_FALSE(GameController::Instance()->IsGameOver);

    settings->Hide();
    EXPECT_TRUE(settings->panel->activeSelf());  // until the next frame
    Step();
    EXPECT_FALSE(settings->panel->activeSelf());
    EXPECT_FALSE(InGame::UIPanel::IsShowing());

    GameController::Instance()->Settings();
    settings->Levels();
    // Leaving for the menu must clear the showing state at once. It is shared by the panels, and
    // if it stayed set it would block the next board.
    EXPECT_FALSE(InGame::UIPanel::IsShowing());
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "MainMenu"; }, 10));
}

TEST_F(LevelPanelsTest, TheMenusLevelButtonsPlayTheLevelOfTheirName) {
    ASSERT_TRUE(LoadScene("MainMenu"));
    const std::vector<InGame::BttnLevel*> buttons = engine::FindObjectsOfType<InGame::BttnLevel>();
    // One button is expected for each level file, so a level added without its menu button fails
    // here.
    EXPECT_EQ(buttons.size(), InGame::LevelFile::List().size());
    InGame::BttnLevel* third = nullptr;
    for (InGame::BttnLevel* button : buttons) {
        EXPECT_EQ(std::to_string(button->level), button->gameObject().name());
        if (button->level == 3) {
            third = button;
        }
    }
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->gameObject().GetComponentInChildren<engine::Text>()->text(), "3");
    // A button whose name is no number plays level 0, which the level scene refuses.
    auto* odd = engine::GameObject::Create("Bonus")->AddComponent<InGame::BttnLevel>();
    // The button takes its level from the name of its object, and that happens in a step, not when
    // the component is added.
    Step();
    EXPECT_EQ(odd->level, 0);

    // Stores the level first; the scene changes within the following frames, hence the wait.
    third->StartLevel();
    EXPECT_EQ(engine::Preferences::GetInt("CurrentLevel", 0), 3);
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "SampleScene"; }, 10));
}

TEST_F(LevelPanelsTest, TheDebugPickerTakesWholeNumbersOnly) {
    auto* object = engine::GameObject::Create("LevelSelect");
    auto* field = object->AddComponent<engine::InputField>();
    auto* picker = object->AddComponent<InGame::LevelSelect>();
    picker->txt = field;
    Step();
    // The texts run in order on one picker, and a refused text keeps the last accepted number:
    // "abc", "" and "7x" leave 12 standing. 99999999999 does not fit a 32-bit int, so 40 stays.
    for (const auto& [text, level] : std::initializer_list<std::pair<const char*, int>>{
             {"12", 12}, {"abc", 12}, {"", 12}, {"7x", 12}, {"40", 40}, {"99999999999", 40}}) {
        field->SetText(text);
        EXPECT_EQ(picker->selectLevel, level) << text;
    }
}

}  // namespace

// The lose panel repeats the goal widget: its picture and what is left, as they stand when it shows.
TEST_F(LevelPanelsTest, TheLosePanelShowsTheGoalsPictureAndWhatIsLeft) {
    Enter(2);
    ASSERT_TRUE(RunUntil([this] { return PreviewShown(); }, 180));
    preview->Hide();  // the game starts and the goal widget counts the cows
    ASSERT_EQ(starts, 1);
    const InGame::UITaskInfo* goal = InGame::UITaskInfo::Instance();
    auto* view = engine::FindObjectOfType<InGame::UnfinishedGoalsView>(true);
    ASSERT_NE(goal, nullptr);
    ASSERT_NE(view, nullptr);
    engine::GameObject* panel = engine::FindObjectOfType<InGame::UILosePanel>()->panel.Get();
    // Switched on directly instead of by losing a game: becoming active is all the view needs to
    // copy the goal widget.
    panel->SetActive(true);
    EXPECT_EQ(view->_viewImage->sprite(), goal->icon->sprite());
    // Without this, two empty sprite names would pass as equal.
    EXPECT_FALSE(view->_viewImage->sprite().empty());
    EXPECT_EQ(view->_countLeftText->text(), std::to_string(goal->currentCount));
}

// The levels that first bring each special goal: the goal widget shows a picture the game has for
// it, not the placeholder of a missing sprite.
TEST_F(LevelPanelsTest, EachSpecialGoalShowsAPictureTheGameHas) {
    const engine::SpriteCatalogue catalogue = engine::SpriteCatalogue::Load();
    ASSERT_GT(catalogue.size(), 0u);
    for (const auto& [level, sprite] :
         {std::pair{2, "CowDown"}, std::pair{12, "Snow"}, std::pair{18, "BrokenCar"},
          std::pair{24, "Airplane"}, std::pair{28, "TruckDown"}, std::pair{30, "Grass"}}) {
        SCOPED_TRACE(level);
        // The wait below also ends on a start, so a count left from the previous level would end
        // it before this level is ready.
        starts = 0;
        Enter(level);
        // Broken cars and grass have no preview: their game starts after its delay.
        ASSERT_TRUE(RunUntil([this] { return PreviewShown() || starts > 0; }, 180));
        // No start so far means that the preview ended the wait. Hiding it starts the game, and
        // the goal widget is read from there.
        if (starts == 0) {
            preview->Hide();
        }
        const InGame::UITaskInfo* goal = InGame::UITaskInfo::Instance();
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->icon->sprite(), sprite);
        // The name alone proves little: it must also be found in the catalogue, or the widget
        // would show the placeholder.
        EXPECT_NE(catalogue.Find(goal->icon->sprite()), nullptr);
    }
}
