#pragma once

#include <memory>
#include <string>

#include "farm_map/save/object_data.h"

// The task slots' records; they travel in the save game, so they live beside the other records.
namespace MetaWorld::TasksSystem {

// Saved progress of the task a slot runs.
class TaskData : public SaveSystem::ISaveData {
  public:
    [[nodiscard]] const std::string& Guid() const override { return _guid.Text(); }
    void SetGuid(const std::string& guid) override;  // keeps the first non-empty value

    std::string_view ClassName() const override { return "MetaWorld.TasksSystem.TaskData"; }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::int32_t id = 0;  // the task's id
    bool isNewQuest = false;
    bool eventsSent = false;
    std::int32_t targetValueProgress = 0;
    std::int32_t actionsCountProgress = 0;
    SaveSystem::NullableText _guid;
};

// The saved record of one task slot, kept in GameData::TaskContexts. The file names it as a part of
// the task slot (TaskContext, a component of the tasks), which can name it as its own:
// `using TaskContextData = MetaWorld::TasksSystem::TaskContextData;`.
class TaskContextData : public SaveSystem::ISaveData {
  public:
    [[nodiscard]] const std::string& Guid() const override { return _guid.Text(); }
    void SetGuid(const std::string& guid) override;  // keeps the first non-empty value

    std::string_view ClassName() const override {
        return "MetaWorld.TasksSystem.TaskContext+TaskContextData";
    }
    void Visit(SaveSystem::FieldVisitor& visitor) override;

    std::int32_t contextIndex = 0;  // the slot's index: the key a slot finds its record by
    std::int32_t taskId = -1;       // -1: no task
    SaveSystem::NullableText _guid;
    std::shared_ptr<SaveSystem::ISaveData> taskData;  // a TaskData, or null
    bool eventSent = false;
};

}  // namespace MetaWorld::TasksSystem
