/*
 * Base behaviour of a task: loading fills the two counters, a kind moves them while the task runs,
 * and OnTaskUpdate announces the change before it tests for completion. Completion clears
 * IsTaskActive before TaskComplete goes out, so its handlers already find the task inactive.
 */
#include "features/tasks/task_strategy.h"

namespace MetaWorld::TasksSystem {

void TaskStrategy::LoadNActive(const SaveSystem::ISaveData* data) {
    // The cast gives null both for a null pointer and for a record of another type, so either one
    // starts the task clean.
    if (const auto* saved = dynamic_cast<const TaskData*>(data)) {
        OnLoadSaveData(*saved);
    } else {
        OnLoadCleanData();
    }
}

void TaskStrategy::OnLoadCleanData() {
    progress.targetValueProgress = 0;
    progress.actionsCountProgress = 0;
    progress.isNewQuest = false;
}

void TaskStrategy::OnLoadSaveData(const TaskData& data) {
    progress.targetValueProgress = data.targetValueProgress;
    progress.actionsCountProgress = data.actionsCountProgress;
    progress.isNewQuest = true;
}

bool TaskStrategy::IsTaskComplete() const {
    // A merge can add several at once: with actionsCount 5, a jump from 4 to 7 still completes the
    // task.
    return progress.actionsCountProgress >= strategyData.actionsCount;
}

std::shared_ptr<TaskData> TaskStrategy::GetSaveData(bool clean) {
    if (clean) {
        progress.targetValueProgress = 0;
        progress.actionsCountProgress = 0;
    }
    auto data = std::make_shared<TaskData>();
    data->id = strategyData.id;
    data->targetValueProgress = progress.targetValueProgress;
    data->actionsCountProgress = progress.actionsCountProgress;
    return data;
}

void TaskStrategy::OnTaskComplete() {
    IsTaskActive = false;
    taskComplete_.Raise();
}

void TaskStrategy::OnTaskUpdate() {
    // Raised first, so listeners get the final count before the completion.
    taskUpdate_.Raise();
    if (IsTaskComplete()) {
        OnTaskComplete();
    }
}

std::string TaskStrategy::GetTaskFormattedProgressText() const {
    return std::to_string(progress.actionsCountProgress) + "/" + std::to_string(strategyData.actionsCount);
}

void TaskStrategy::OnDisable() {
    if (IsTaskActive) {
        listening_.Reset();
    }
}

void TaskStrategy::CompleteAndStopListening() {
    IsTaskActive = false;
    taskComplete_.Raise();
    listening_.Reset();
}

}  // namespace MetaWorld::TasksSystem
