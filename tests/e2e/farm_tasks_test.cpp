// The farm's tasks from a first launch: none run during the tutorial, its completion gives the slots
// the first tasks, a merge on the map completes the merge task, and the slots resume after a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/services/progress_reset_services.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_strategy.h"
#include "features/tasks/task_view.h"
#include "features/tasks/tasks_list.h"
#include "tests/support/farm_scene.h"

namespace {

using MetaWorld::TasksSystem::TaskContext;
using MetaWorld::TasksSystem::TasksList;
using MetaWorld::TasksSystem::TaskView;

class FarmTasksTest : public engine::test::WorldTest {
  protected:
    // The task of each slot by index, -1 for an empty slot.
    // What each task widget shows, from the top: "DESCRIPTION PROGRESS", or "-" while hidden.
    static std::vector<std::string> Widgets() {
        std::vector<std::string> shown;
        for (const TaskView* view : engine::FindObjectsOfType<TaskView>()) {
            const engine::GameObject* root = view->root.Get();
            shown.push_back(root == nullptr || !root->activeSelf()
                                ? "-"
                                : view->textDescriptionComponent->text() + " " + view->textComponent->text());
        }
        return shown;
    }

    static std::vector<int> SlotTasks() {
        std::vector<int> ids(3, -2);
        for (const TaskContext* slot : engine::FindObjectsOfType<TaskContext>()) {
            const auto* task = slot->Strategy();
            ids.at(static_cast<size_t>(slot->contextIndex)) =
                slot->IsActive() && task != nullptr ? task->strategyData.id : -1;
        }
        return ids;
    }
};

TEST_F(FarmTasksTest, TheTutorialsEndStartsTheTasksAndAMergeCompletesTheFirst) {
    engine::Preferences::SetInt("task_last_id", 7);  // left by a lost save
    std::unique_ptr<hayloft::testing::Farm> farm = hayloft::testing::Farm::FirstLaunch(harness());
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(TasksList::GetLastTaskId(), -1);
    EXPECT_EQ(SlotTasks(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(Widgets(), (std::vector<std::string>{"-", "-", "-"}));

    ASSERT_TRUE(MetaWorld::Services::ProgressResetServices::SetTutorialComplete(true));
    EXPECT_EQ(SlotTasks(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TasksList::GetLastTaskId(), 2);
    EXPECT_EQ(Widgets(), (std::vector<std::string>{"Merge 3 crops 0/1", "Unlock a region 0/1",
                                                   "Pass puzzle level 1 0/1"}));

    // The three starter crops merged: task 0 is done and its slot takes task 3.
    farm->DragCell({12, 14}, {11, 13});
    RunFor(1.0);
    EXPECT_EQ(SlotTasks(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Widgets().front(), "Grow a crop of level 3 0/1");  // the slot keeps its widget
    ASSERT_TRUE(farm->adapter().SaveGame());

    Restart();
    farm = hayloft::testing::Farm::Load(harness());
    ASSERT_NE(farm, nullptr);
    Step(2);
    EXPECT_EQ(SlotTasks(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(TasksList::GetLastTaskId(), 3);
}

}  // namespace
