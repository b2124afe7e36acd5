#pragma once

#include <algorithm>
#include <vector>

#include "features/tasks/task_subscriber.h"

namespace MetaWorld::TasksSystem {

// The task slots in subscription order; notifying runs them in that order.
class TasksPublisher {
  public:
    void Subscribe(TaskSubscriber& subscriber) { subscribers_.push_back(&subscriber); }
    void Unsubscribe(TaskSubscriber& subscriber) { std::erase(subscribers_, &subscriber); }
    void NotifySubscribers() const {
        const std::vector<TaskSubscriber*> snapshot = subscribers_;
        for (TaskSubscriber* subscriber : snapshot) {
            subscriber->OnUpdateSubscriber();
        }
    }

  private:
    std::vector<TaskSubscriber*> subscribers_;  // the adapter's slots, which live as long as it
};

}  // namespace MetaWorld::TasksSystem
