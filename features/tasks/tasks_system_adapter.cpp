/*
 * On waking, subscribes each slot that exists and gives it the tasks list, so RunTasksSystem
 * reaches the slots only after Awake has run.
 */
#include "features/tasks/tasks_system_adapter.h"

#include "features/tasks/task_context.h"
#include "features/tasks/tasks_list.h"

namespace MetaWorld::TasksSystem {

void TasksSystemAdapter::Awake() {
    for (const auto& context : contexts) {
        if (TaskContext* slot = context.Get()) {
            publisher.Subscribe(*slot);
            slot->SetTaskList(tasksList.Get());
        }
    }
}

void TasksSystemAdapter::RunTasksSystem() {
    publisher.NotifySubscribers();
}

}  // namespace MetaWorld::TasksSystem
