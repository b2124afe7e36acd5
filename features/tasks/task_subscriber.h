#pragma once

namespace MetaWorld::TasksSystem {

// What the tasks publisher notifies: a task slot.
class TaskSubscriber {
  public:
    virtual ~TaskSubscriber() = default;
    virtual void OnUpdateSubscriber() = 0;
};

}  // namespace MetaWorld::TasksSystem
