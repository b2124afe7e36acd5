#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "farm_map/save/task_data.h"
#include "features/tasks/tasks_data_core.h"

namespace MetaWorld::TasksSystem {

// The base of every task kind: one component per task. A kind listens to its map event from RunTask
// until the task completes, moves the two counters and calls OnTaskUpdate, which saves, refreshes and
// checks completion.
class TaskStrategy : public engine::Component {
  public:
    [[nodiscard]] engine::EventView<> TaskComplete() { return taskComplete_.View(); }
    [[nodiscard]] engine::EventView<> TaskUpdate() { return taskUpdate_.View(); }

    // The kind's class name, as the tasks database names it.
    [[nodiscard]] virtual const char* KindName() const = 0;

    // Saved progress when `data` is a TaskData, a clean start otherwise.
    virtual void LoadNActive(const SaveSystem::ISaveData* data);
    virtual void OnLoadCleanData();
    virtual void OnLoadSaveData(const TaskData& data);
    virtual void RunTask() = 0;
    virtual void StopTask() { IsTaskActive = false; }
    [[nodiscard]] virtual bool IsTaskComplete() const;
    // A new record with the task's id; `clean` zeroes the counters first.
    [[nodiscard]] std::shared_ptr<TaskData> GetSaveData(bool clean);
    virtual void OnTaskComplete();
    virtual void OnTaskUpdate();
    [[nodiscard]] std::string GetTaskFormattedText() const { return strategyData.description; }
    [[nodiscard]] virtual std::string GetTaskFormattedProgressText() const;
    [[nodiscard]] int GetTaskTargetCount() const { return strategyData.targetValue; }

    TasksDataCore::StrategyData strategyData;
    TasksDataCore::StrategyProgress progress;
    bool IsTaskActive = false;

  protected:
    void OnDisable() override;
    // The counting kinds: raise TaskComplete, then stop listening.
    void CompleteAndStopListening();

    engine::Subscription listening_;  // the kind's map event

  private:
    engine::Event<> taskComplete_{"TaskComplete"};
    engine::Event<> taskUpdate_{"TaskUpdate"};
};

}  // namespace MetaWorld::TasksSystem
