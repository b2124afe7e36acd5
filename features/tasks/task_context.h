#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "farm_map/save/task_data.h"
#include "features/tasks/task_subscriber.h"

namespace MetaWorld::TasksSystem {

class TaskStrategy;
class TasksList;

// One task slot: finds its record in the save game by contextIndex, runs the saved task or the next
// one, writes every progress change into the record and on completion takes the next task.
class TaskContext final : public engine::Component, public TaskSubscriber {
  public:
    // The slot's saved record (a plain record of the save game).
    using TaskContextData = MetaWorld::TasksSystem::TaskContextData;

    // Each with the slot: a task started; a task completed; after every run attempt, progress change
    // and deactivation.
    [[nodiscard]] static engine::EventView<TaskContext&> RunContextAction();
    [[nodiscard]] static engine::EventView<TaskContext&> CompleteContextAction();
    [[nodiscard]] static engine::EventView<TaskContext&> UpdateContextAction();

    int contextIndex = 0;
    bool automaticallyRunNextStrategy = true;

    void SetTaskList(TasksList* list) { tasksList_ = list; }
    void RunContext();
    void DisableContext();
    void ActiveNRunStrategy();
    void OnUpdateSubscriber() override { RunContext(); }

    [[nodiscard]] TaskStrategy* Strategy() const;
    [[nodiscard]] const std::shared_ptr<TaskContextData>& ContextData() const { return contextData_; }
    [[nodiscard]] bool IsActive() const { return isActive_; }
    [[nodiscard]] int ContextIndex() const { return contextIndex; }

  private:
    void OnDisable() override;
    void LoadContextData();
    void LoadNPrepareStrategy(TaskStrategy& strategy);
    void StopStrategy();
    void OnStrategyUpdate();
    void OnStrategyComplete();

    TasksList* tasksList_ = nullptr;  // a component of the same tasks object, set by the adapter
    engine::Ref<TaskStrategy> strategy_;
    std::shared_ptr<TaskContextData> contextData_;  // the record inside GameData::TaskContexts
    bool isActive_ = false;
    engine::Subscription onUpdate_;
    engine::Subscription onComplete_;
};

}  // namespace MetaWorld::TasksSystem
