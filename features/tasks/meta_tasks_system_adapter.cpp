/*
 * Runs the tasks from Start when the tutorial is already complete, and otherwise from the
 * completion event, which is listened to only between OnEnable and OnDisable.
 */
#include "features/tasks/meta_tasks_system_adapter.h"

#include "farm_map/services/tutorial_progress.h"

namespace MetaWorld::TasksSystem {

void MetaTasksSystemAdapter::OnEnable() {
    tutorialComplete_ =
        Services::TutorialProgress::TutorialComplete().Subscribe([this] { RunTasksSystem(); });
}

void MetaTasksSystemAdapter::OnDisable() {
    tutorialComplete_.Reset();
}

void MetaTasksSystemAdapter::Start() {
    if (Services::TutorialProgress::IsTutorialComplete()) {
        RunTasksSystem();
    }
}

}  // namespace MetaWorld::TasksSystem
