/*
 * Picks the next task for a slot by walking the ids upward from the last one handed out, which is
 * kept in the preferences and so carries over between runs. A candidate must not be held by any
 * slot, whether running or only named in that slot's saved record. When nothing is free above the
 * last id, the search goes back once to the top few ids.
 */
#include "features/tasks/tasks_list.h"

#include <algorithm>
#include <climits>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "farm_map/services/task_records.h"
#include "features/tasks/task_context.h"
#include "features/tasks/task_strategy.h"

namespace MetaWorld::TasksSystem {

TaskStrategy* TasksList::GetTaskStrategy(int taskId) const {
    for (const auto& strategy : strategies) {
        if (TaskStrategy* task = strategy.Get(); task != nullptr && task->strategyData.id == taskId) {
            return task;
        }
    }
    return nullptr;
}

int TasksList::GetLastTaskId() {
    // With nothing stored the result is -1, so the first search accepts ids from 0 upward.
    return engine::Preferences::GetInt(TaskLastID, -1);
}

void TasksList::SetLastTaskId(int id) {
    engine::Preferences::SetInt(TaskLastID, id);
}

bool TasksList::IsHeld(int id) const {
    for (const auto& context : contexts) {
        const TaskContext* slot = context.Get();
        if (slot == nullptr) {
            continue;
        }
        if (const TaskStrategy* running = slot->Strategy();
            running != nullptr && running->strategyData.id == id) {
            return true;
        }
        // A slot that has not run yet still owns the task in its saved record: starting the slots in
        // order must not hand that task to an earlier slot as well.
        if (slot->Strategy() == nullptr) {
            // The record is consulted only while the slot has no strategy; once it has one, that
            // strategy alone decides what the slot holds.
            const auto record = Services::TaskRecords::Find(slot->contextIndex);
            if (record != nullptr && record->taskId == id) {
                return true;
            }
        }
    }
    return false;
}

TaskStrategy* TasksList::FindFreeAbove(int last) const {
    TaskStrategy* best = nullptr;
    for (const auto& strategy : strategies) {
        TaskStrategy* task = strategy.Get();
        if (task == nullptr || task->strategyData.id <= last || IsHeld(task->strategyData.id)) {
            continue;
        }
        // The lowest id; among equal ids the first in the list.
        if (best == nullptr || task->strategyData.id < best->strategyData.id) {
            best = task;
        }
    }
    return best;
}

// With ids 1 to 10, last id 10 and cycledTasksCount 5, the first search finds nothing and the
// second looks above 5. If 6 is held, it returns 7 and stores 7 as the last id.
TaskStrategy* TasksList::GetNextTaskStrategy() {
    TaskStrategy* next = FindFreeAbove(GetLastTaskId());
    if (next == nullptr) {
        int highest = INT_MIN;
        for (const auto& strategy : strategies) {
            if (const TaskStrategy* task = strategy.Get()) {
                highest = std::max(highest, task->strategyData.id);
            }
        }
        // INT_MIN still standing means that no reference in the list led to a task.
        if (highest == INT_MIN) {
            engine::Log::Warning("The tasks list has no tasks; the slot stays empty");
            return nullptr;
        }
        // Stored before the second search, so if that one fails too, the next call starts from
        // this lower bound.
        SetLastTaskId(highest - cycledTasksCount);
        next = FindFreeAbove(highest - cycledTasksCount);
        if (next == nullptr) {
            engine::Log::Warning("Every task that the slots cycle through is held; the slot stays empty");
            return nullptr;
        }
    }
    SetLastTaskId(next->strategyData.id);
    return next;
}

}  // namespace MetaWorld::TasksSystem
