#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "features/tasks/tasks_data_core.h"

namespace MetaWorld::TasksSystem {

// One task of the database: its kind's class name and its definition.
struct TaskDefinition {
    std::string kind;
    TasksDataCore::StrategyData data;
};

// The farm's tasks, their slots and the wrap-around ("Databases/TasksDatabase").
class TasksDatabase {
  public:
    static constexpr const char* AssetName = "Databases/TasksDatabase";

    // Rows with an unknown kind or bad fields are dropped with a warning naming the asset.
    [[nodiscard]] static TasksDatabase FromJson(const nlohmann::json& json);
    // The asset from data/; none (logged) when it is missing or not an object.
    [[nodiscard]] static std::optional<TasksDatabase> Load();

    // What makes the data unplayable, one line each: no tasks, a repeated id, a task that can never
    // count, or too few tasks to cycle through for the slots (the search for a free task must end).
    [[nodiscard]] std::vector<std::string> Problems() const;

    int slots = 3;
    int cycledTasksCount = 5;
    std::vector<TaskDefinition> tasks;
};

}  // namespace MetaWorld::TasksSystem
