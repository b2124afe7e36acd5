#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/task_data.h"

namespace MetaWorld::Services {

// The task slots' records in the save game (GameData::TaskContexts). The slots find, append and
// change them in place; they reach the file at the farm's next save.
class TaskRecords {
  public:
    using List = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;

    [[nodiscard]] static List& Records();
    // The slot's record, or null.
    [[nodiscard]] static std::shared_ptr<TasksSystem::TaskContextData> Find(int contextIndex);
    // The slot's record: the first one with that index, else a new one (taskId -1) appended.
    [[nodiscard]] static std::shared_ptr<TasksSystem::TaskContextData> FindOrAdd(int contextIndex);
};

}  // namespace MetaWorld::Services
