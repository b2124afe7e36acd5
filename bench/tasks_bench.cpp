// The tasks' check on a merge with every slot active: three slots run merge tasks (two counting the
// merged items, one the results), and each merge reaches all three, which compare it with their
// targets, count it, write their progress into their slot's saved record and tell the widgets. The
// merge is handed to each slot's task as the map's merge event hands it. Goal: under 20 microseconds
// a merge.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "farm_map/merge/merge_info.h"
#include "farm_map/services/tutorial_progress.h"
#include "features/tasks/meta_tasks_system_adapter.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_kinds.h"
#include "features/tasks/tasks_list.h"

namespace {

using namespace MetaWorld::TasksSystem;
using MetaWorld::ObjectType;

template <class Kind>
TaskStrategy* AddTask(engine::GameObject& root, TasksList& list, int id, int targetValue) {
    auto* task = engine::GameObject::Create("Task", &root)->AddComponent<Kind>();
    task->strategyData.id = id;
    task->strategyData.targetObject = {ObjectType::AgriculturalCrops, MetaWorld::ObjectSort::None, 2};
    task->strategyData.targetValue = targetValue;
    task->strategyData.actionsCount = 1 << 30;  // never completes here
    task->strategyData.levelCondition = ConditionOperator::Greater;
    list.strategies.emplace_back(task);
    return task;
}

void BM_TaskCheckOnAMergeWithAllSlotsActive(benchmark::State& state) {
    engine::test::TestWorld harness;
    engine::GameObject* root = engine::GameObject::Create("Tasks");
    auto* list = root->AddComponent<TasksList>();
    AddTask<S2MergeObjects>(*root, *list, 0, 3);
    AddTask<S10GetObjectAsResultOfMerge>(*root, *list, 1, 1);
    AddTask<S2MergeObjects>(*root, *list, 2, 3);
    for (int id = 3; id < 20; ++id) {
        AddTask<S2MergeObjects>(*root, *list, id, 3);
    }
    std::vector<engine::Ref<TaskContext>> slots;
    for (int index = 0; index < 3; ++index) {
        auto* slot = engine::GameObject::Create("Slot", root)->AddComponent<TaskContext>();
        slot->contextIndex = index;
        slots.emplace_back(slot);
    }
    list->contexts = slots;
    auto* adapter = engine::GameObject::Create("Adapter", root)->AddComponent<MetaTasksSystemAdapter>();
    adapter->contexts = slots;
    adapter->tasksList = list;
    harness.Step();
    MetaWorld::Services::TutorialProgress::RaiseTutorialComplete();

    MetaWorld::MergeSystem::MergeInfo merge;
    merge.ItemType = ObjectType::AgriculturalCrops;
    merge.Level = 2;
    merge.SpawnLevel = 3;
    merge.MergingCount = 3;
    merge.Amount = 1;
    // What each slot's task answers the map's merge event with.
    std::vector<TaskStrategy*> running;
    for (const auto& slot : slots) {
        running.push_back(slot->Strategy());
    }
    for (auto _ : state) {
        for (TaskStrategy* task : running) {
            if (auto* merges = dynamic_cast<S2MergeObjects*>(task)) {
                merges->OnMerge(merge);
            } else if (auto* results = dynamic_cast<S10GetObjectAsResultOfMerge*>(task)) {
                results->OnMerge(merge);
            }
        }
    }
    state.counters["slots"] = static_cast<double>(running.size());
    state.counters["progress"] = static_cast<double>(running.front()->progress.actionsCountProgress);
}
BENCHMARK(BM_TaskCheckOnAMergeWithAllSlotsActive)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
