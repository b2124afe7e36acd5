#pragma once

#include "engine/events/subscription.h"
#include "features/tasks/tasks_system_adapter.h"

namespace MetaWorld::TasksSystem {

// The farm's tasks start once the tutorial is complete: at once on a later farm start, else when the
// tutorial completes.
class MetaTasksSystemAdapter final : public TasksSystemAdapter {
  private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Subscription tutorialComplete_;
};

}  // namespace MetaWorld::TasksSystem
