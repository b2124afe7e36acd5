/*
 * Checks how task slots are filled: when they start, which task each takes next and how a slot
 * resumes a saved one. Build wires a list, its slots and the adapter together; the end of the
 * tutorial sets the slots going, and MergeFor finishes a slot's task so that it moves on. The last
 * id handed out is kept in the preferences and each slot's task in TaskRecords, so a test that
 * needs an earlier state writes these before the slots run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/merge/merge_info.h"
#include "farm_map/services/task_records.h"
#include "farm_map/services/tutorial_progress.h"
#include "features/tasks/meta_tasks_system_adapter.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_kinds.h"
#include "features/tasks/tasks_list.h"
#include "guidance/tutorial/tutorial_utility.h"

namespace {

using MetaWorld::ObjectType;
using MetaWorld::MergeSystem::MergeInfo;
using MetaWorld::Services::TaskRecords;
using MetaWorld::TasksSystem::ConditionOperator;
using MetaWorld::TasksSystem::MetaTasksSystemAdapter;
using MetaWorld::TasksSystem::S2MergeObjects;
using MetaWorld::TasksSystem::TaskContext;
using MetaWorld::TasksSystem::TaskContextData;
using MetaWorld::TasksSystem::TaskData;
using MetaWorld::TasksSystem::TasksList;

// Tasks that each complete on one merge of three crops, and the slots with their adapter.
class TasksEngineTest : public engine::test::WorldTest {
  protected:
    void Build(const std::vector<int>& ids, int slotCount = 3) {
        engine::GameObject* root = engine::GameObject::Create("Tasks");
        list_ = root->AddComponent<TasksList>();
        tasks_.clear();
        slots_.clear();
        for (const int id : ids) {
            auto* task = engine::GameObject::Create("Task", root)->AddComponent<S2MergeObjects>();
            task->strategyData.id = id;
            task->strategyData.targetObject.type = ObjectType::AgriculturalCrops;
            task->strategyData.targetValue = 3;
            task->strategyData.actionsCount = 1;
            task->strategyData.levelCondition = ConditionOperator::Any;
            list_->strategies.emplace_back(task);
            tasks_.push_back(task);
        }
        std::vector<engine::Ref<TaskContext>> refs;
        for (int index = 0; index < slotCount; ++index) {
            auto* slot = engine::GameObject::Create("Slot", root)->AddComponent<TaskContext>();
            // The index ties a slot to its saved record, which carries the same contextIndex.
            slot->contextIndex = index;
            refs.emplace_back(slot);
            slots_.push_back(slot);
        }
        // The list and the adapter get the same slots, and all of it must be set before the step
        // below, in which the components wake.
        list_->contexts = refs;
        auto* adapter = engine::GameObject::Create("Adapter", root)->AddComponent<MetaTasksSystemAdapter>();
        adapter->contexts = refs;
        adapter->tasksList = list_;
        root_ = root;
        Step();  // the objects wake
    }

    // Gives -1 for a slot that is inactive or has no task. The ids in these tests start at 0, so
    // -1 cannot be mistaken for one.
    [[nodiscard]] int TaskOf(int slot) const {
        const auto* strategy = slots_[static_cast<size_t>(slot)]->Strategy();
        return slots_[static_cast<size_t>(slot)]->IsActive() && strategy != nullptr
                   ? strategy->strategyData.id
                   : -1;
    }

    // A three-crop merge heard by the task that slot runs.
    void MergeFor(int slot) {
        MergeInfo info;
        info.ItemType = ObjectType::AgriculturalCrops;
        info.MergingCount = 3;
        info.Level = 1;
        auto* task = dynamic_cast<S2MergeObjects*>(slots_[static_cast<size_t>(slot)]->Strategy());
        // An empty slot ends up here as well, since the cast of a null pointer is null. A fatal
        // assertion returns from this helper only; the calling test goes on.
        ASSERT_NE(task, nullptr);
        task->OnMerge(info);
    }

    static void CompleteTutorial() {
        // Stored before the event is raised, so that a listener that looks up the preference finds
        // the tutorial complete.
        engine::Preferences::SetInt("tutorial_complete", 1);
        MetaWorld::Services::TutorialProgress::RaiseTutorialComplete();
    }

    // Plain pointers to components on the objects that Build made; the fixture does not own them.
    TasksList* list_ = nullptr;
    engine::GameObject* root_ = nullptr;
    std::vector<S2MergeObjects*> tasks_;
    std::vector<TaskContext*> slots_;
};

TEST_F(TasksEngineTest, SlotsWaitForTheTutorialThenTakeTheFirstTasksInOrder) {
    Build({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Step(2);
    EXPECT_EQ(TaskOf(0), -1);
    // A waiting slot leaves no record behind either.
    EXPECT_TRUE(TaskRecords::Records().empty());

    CompleteTutorial();
    EXPECT_EQ(TaskOf(0), 0);
    EXPECT_EQ(TaskOf(1), 1);
    EXPECT_EQ(TaskOf(2), 2);
    EXPECT_EQ(TasksList::GetLastTaskId(), 2);
    ASSERT_EQ(TaskRecords::Records().size(), 3u);

    // A second start (the event again) neither doubles the listening nor moves the tasks.
    CompleteTutorial();
    EXPECT_EQ(TaskOf(2), 2);
    EXPECT_EQ(TasksList::GetLastTaskId(), 2);
}

TEST_F(TasksEngineTest, ACompletedTaskShowsItsProgressThenGivesTheSlotTheNextTask) {
    Build({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    CompleteTutorial();
    std::vector<std::string> heard;
    auto update = TaskContext::UpdateContextAction().Subscribe([&](TaskContext& slot) {
        heard.push_back("update " + std::to_string(slot.contextIndex) + " " +
                        (slot.Strategy() != nullptr ? slot.Strategy()->GetTaskFormattedProgressText() : ""));
    });
    auto complete = TaskContext::CompleteContextAction().Subscribe(
        [&](TaskContext& slot) { heard.push_back("complete " + std::to_string(slot.contextIndex)); });

    MergeFor(2);
    // Only the first two entries are fixed: the slot shows the finished task at 1/1, then reports
    // completion. Taking the next task may add more.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "update 2 1/1");
    EXPECT_EQ(heard[1], "complete 2");
    EXPECT_EQ(TaskOf(2), 3);
    EXPECT_EQ(TasksList::GetLastTaskId(), 3);
    // The slot keeps its one record, which now names the new task 3 instead of the finished task
    // 2.
    const auto record = TaskRecords::FindOrAdd(2);
    EXPECT_EQ(record->taskId, 3);
    EXPECT_TRUE(record->eventSent);
}

// The last id is 5, so the slots take 6 and 7. Past the highest id the search goes on at the first
// one above 7 - 5 = 2, which is 3. When slot 1 finishes task 7, the last id is 3 and the next free
// task is 4, so the last id can also go down.
TEST_F(TasksEngineTest, AfterTheLastTaskTheSlotsCycleThroughTheHighestFive) {
    Build({0, 1, 2, 3, 4, 5, 6, 7});
    engine::Preferences::SetInt("task_last_id", 5);
    CompleteTutorial();
    EXPECT_EQ(TaskOf(0), 6);
    EXPECT_EQ(TaskOf(1), 7);
    EXPECT_EQ(TaskOf(2), 3);  // wrapped to above 7 - 5
    MergeFor(1);
    EXPECT_EQ(TaskOf(1), 4);
    EXPECT_EQ(TasksList::GetLastTaskId(), 4);
}

// With a highest id of 2 the cycle covers all three tasks, yet none is free for slot 2. The search
// has to notice this and end, and the other slots keep their tasks.
TEST_F(TasksEngineTest, TooFewTasksLeaveTheSlotEmptyInsteadOfSearchingForever) {
    Build({0, 1, 2});
    CompleteTutorial();
    MergeFor(2);  // tasks 0 and 1 are held and 2 was just finished here
    EXPECT_EQ(TaskOf(2), -1);
    EXPECT_EQ(TaskOf(0), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "slot stays empty"));
}

TEST_F(TasksEngineTest, ASavedTaskOfALaterSlotIsNotHandedToAnEarlierOne) {
    auto saved = std::make_shared<TaskContextData>();
    saved->contextIndex = 1;
    saved->taskId = 0;
    saved->eventSent = true;
    auto progress = std::make_shared<TaskData>();
    progress->id = 0;
    progress->targetValueProgress = 2;
    saved->taskData = progress;
    // Task 0 is recorded for slot 1, two steps into its target value, before any slot exists. Slot
    // 0 would otherwise take it as the first in order.
    TaskRecords::Records().push_back(saved);
    Build({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // RunContext is called directly, without the adapter or the tutorial, so that the test decides
    // which slot chooses first.
    slots_[0]->RunContext();  // an earlier slot choosing first
    EXPECT_EQ(TaskOf(0), 1);
    slots_[1]->RunContext();  // resumes its saved task and progress
    EXPECT_EQ(TaskOf(1), 0);
    EXPECT_EQ(tasks_[0]->progress.targetValueProgress, 2);
    EXPECT_TRUE(tasks_[0]->progress.isNewQuest);
    EXPECT_EQ(TasksList::GetLastTaskId(), 1);  // a restored task leaves the last id alone
}

TEST_F(TasksEngineTest, TheStartAfterTheTutorialHoldsSavedTasksBeforeAnySlotChooses) {
    auto saved = std::make_shared<TaskContextData>();
    saved->contextIndex = 2;
    saved->taskId = 0;
    saved->eventSent = true;
    TaskRecords::Records().push_back(saved);
    engine::Preferences::SetInt("tutorial_complete", 1);
    // Installed before Build, so that the start can find the tutorial already complete. No event
    // is raised in this test; the steps alone must set the slots going.
    MetaWorld::Services::TutorialProgress::Install(&MetaWorld::TutorialUtility::ProgressService());
    Build({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Step(2);
    EXPECT_EQ(TaskOf(2), 0);
    // Which tasks the earlier slots take is left open, as long as neither holds the one saved for
    // slot 2.
    EXPECT_NE(TaskOf(0), 0);
    EXPECT_NE(TaskOf(1), 0);
}

}  // namespace
