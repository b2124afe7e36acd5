/*
 * Drives one task slot from its saved record through a running strategy and back. RunContext loads
 * the record, picks a strategy, subscribes to it and starts it; progress is then copied into the
 * record on each update. Completion clears the record and, if the slot is set to continue, calls
 * RunContext again for the next task. The three static events tell listeners about the slot along
 * the way.
 */
#include "features/tasks/task_context.h"

#include "engine/core/per_world.h"
#include "farm_map/services/task_records.h"
#include "features/tasks/task_strategy.h"
#include "features/tasks/tasks_list.h"
#include "foundation/analytics/events.h"

namespace MetaWorld::TasksSystem {
namespace {

engine::Event<TaskContext&>& runContextAction() {
    static engine::PerWorld<engine::Event<TaskContext&>> event("RunContextAction");
    return *event;
}
engine::Event<TaskContext&>& completeContextAction() {
    static engine::PerWorld<engine::Event<TaskContext&>> event("CompleteContextAction");
    return *event;
}
engine::Event<TaskContext&>& updateContextAction() {
    static engine::PerWorld<engine::Event<TaskContext&>> event("UpdateContextAction");
    return *event;
}

}  // namespace

engine::EventView<TaskContext&> TaskContext::RunContextAction() {
    return runContextAction().View();
}
engine::EventView<TaskContext&> TaskContext::CompleteContextAction() {
    return completeContextAction().View();
}
engine::EventView<TaskContext&> TaskContext::UpdateContextAction() {
    return updateContextAction().View();
}

TaskStrategy* TaskContext::Strategy() const {
    return strategy_.Get();
}

void TaskContext::LoadContextData() {
    contextData_ = Services::TaskRecords::FindOrAdd(contextIndex);
}

void TaskContext::RunContext() {
    LoadContextData();
    // A second run (the tutorial completing while the farm runs) starts the task afresh, not twice.
    onUpdate_.Reset();
    onComplete_.Reset();
    TaskStrategy* next = nullptr;
    if (tasksList_ != nullptr) {
        // The saved task has priority; the list is asked for a next one only when it has no
        // strategy for the saved id, as for the -1 of a fresh or cleared record.
        next = tasksList_->GetTaskStrategy(contextData_->taskId);
        if (next == nullptr) {
            next = tasksList_->GetNextTaskStrategy();
        }
    }
    strategy_ = next;
    if (next != nullptr) {
        // Subscribing comes before RunTask so that progress or completion raised while the task
        // starts still reaches this slot.
        LoadNPrepareStrategy(*next);
        next->RunTask();
        isActive_ = true;
        runContextAction().Raise(*this);
    } else {
        isActive_ = false;
    }
    updateContextAction().Raise(*this);
}

void TaskContext::LoadNPrepareStrategy(TaskStrategy& strategy) {
    const int id = strategy.strategyData.id;
    // A different id means the slot has taken a new task, so the old progress is replaced and the
    // analytics flag re-armed. With the same id the saved progress is kept and resumed.
    if (contextData_->taskId != id) {
        contextData_->taskId = id;
        contextData_->taskData = strategy.GetSaveData(true);
        contextData_->eventSent = false;
    }
    if (!contextData_->eventSent) {
        // The flag lives in the saved record, so resuming the same task later does not report it
        // again.
        contextData_->eventSent = true;
        Analytics::Events::QuestAvailable(id);
        Analytics::Events::QuestStart(id);
    }
    // The next line replaces taskData, which may free the object passed here, so the strategy must
    // not keep this pointer.
    strategy.LoadNActive(contextData_->taskData.get());
    contextData_->taskData = strategy.GetSaveData(false);
    onUpdate_ = strategy.TaskUpdate().Subscribe([this] { OnStrategyUpdate(); });
    onComplete_ = strategy.TaskComplete().Subscribe([this] { OnStrategyComplete(); });
}

void TaskContext::OnStrategyUpdate() {
    if (TaskStrategy* strategy = strategy_.Get(); strategy != nullptr && contextData_) {
        contextData_->taskData = strategy->GetSaveData(false);
    }
    updateContextAction().Raise(*this);
}

// Leaves strategy_ set, because callers and listeners still read the stopped task afterwards.
void TaskContext::StopStrategy() {
    if (TaskStrategy* strategy = strategy_.Get()) {
        strategy->StopTask();
    }
    onUpdate_.Reset();
    onComplete_.Reset();
}

// The strategy is stopped first so that it can no longer write into the record being cleared.
// Listeners of the completion event therefore see taskId -1 while Strategy() still returns the
// finished task.
void TaskContext::OnStrategyComplete() {
    StopStrategy();
    if (contextData_) {
        contextData_->taskData = nullptr;
        contextData_->taskId = -1;
        contextData_->eventSent = false;
    }
    completeContextAction().Raise(*this);
    // The finished task is still this slot's Strategy while the next is chosen, so it is not handed back.
    if (automaticallyRunNextStrategy) {
        RunContext();
    } else {
        isActive_ = false;
        strategy_ = nullptr;
    }
}

// Changes only the flag and notifies; the strategy is not stopped and its subscriptions stay.
void TaskContext::DisableContext() {
    isActive_ = false;
    updateContextAction().Raise(*this);
}

// Restarts the current strategy without reloading the record or raising an event. It does nothing
// when the slot has no strategy.
void TaskContext::ActiveNRunStrategy() {
    if (TaskStrategy* strategy = strategy_.Get()) {
        strategy->RunTask();
        isActive_ = true;
    }
}

void TaskContext::OnDisable() {
    if (!isActive_) {
        return;
    }
    // Progress is saved after the stop and taskId is left alone, so the next RunContext resumes
    // this task.
    TaskStrategy* strategy = strategy_.Get();
    StopStrategy();
    if (strategy != nullptr && contextData_) {
        contextData_->taskData = strategy->GetSaveData(false);
    }
    isActive_ = false;
}

}  // namespace MetaWorld::TasksSystem
