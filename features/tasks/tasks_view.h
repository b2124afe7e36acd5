#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/subscription.h"
#include "features/tasks/task_view.h"

namespace MetaWorld::TasksSystem {

class TaskContext;

// The task widgets of the farm screen: each slot takes the first free widget when it first runs a
// task and keeps it; the widget follows every start and progress change of its slot.
class TasksView final : public engine::Component {
  public:
    void UpdateView(TaskContext& slot);

    std::vector<engine::Ref<TaskView>> taskViews;  // at least one per slot

  private:
    void OnEnable() override;
    void OnDisable() override;

    std::map<int, engine::Ref<TaskView>> views_;  // by contextIndex
    engine::Subscription runListening_;
    engine::Subscription updateListening_;
};

}  // namespace MetaWorld::TasksSystem
