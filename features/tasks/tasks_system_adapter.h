#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "features/tasks/tasks_publisher.h"

namespace MetaWorld::TasksSystem {

class TaskContext;
class TasksList;

// Binds the slots to the tasks list and runs them all at once.
class TasksSystemAdapter : public engine::Component {
  public:
    // Scene data, set before the object wakes.
    std::vector<engine::Ref<TaskContext>> contexts;
    engine::Ref<TasksList> tasksList;

    // Runs every slot in the order of `contexts`.
    virtual void RunTasksSystem();

  protected:
    void Awake() override;

    TasksPublisher publisher;
};

}  // namespace MetaWorld::TasksSystem
