#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace MetaWorld::TasksSystem {

class TaskContext;
class TaskStrategy;

// Every task and every slot, and the choice of a slot's next task by id.
class TasksList final : public engine::Component {
  public:
    static constexpr const char* TaskLastID = "task_last_id";

    std::vector<engine::Ref<TaskStrategy>> strategies;
    std::vector<engine::Ref<TaskContext>> contexts;
    int cycledTasksCount = 5;

    // The first task with that id; null for none (also for -1).
    [[nodiscard]] TaskStrategy* GetTaskStrategy(int taskId) const;
    [[nodiscard]] TaskStrategy* FindTaskStrategy(int id) const { return GetTaskStrategy(id); }
    // The lowest id above "task_last_id" that no slot holds, stored as the new last id. After the last
    // task the search wraps once to the ids above (highest - cycledTasksCount); null (logged) when every
    // one of those is held too.
    [[nodiscard]] TaskStrategy* GetNextTaskStrategy();

    [[nodiscard]] static int GetLastTaskId();
    static void SetLastTaskId(int id);

  private:
    [[nodiscard]] TaskStrategy* FindFreeAbove(int last) const;
    [[nodiscard]] bool IsHeld(int id) const;
};

}  // namespace MetaWorld::TasksSystem
