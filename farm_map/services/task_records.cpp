/*
 * Finds a task slot's record by scanning the save game's list and appends one when none matches.
 * The returned pointer shares the record with that list, so a change made through it changes the
 * save data.
 */
#include "farm_map/services/task_records.h"

#include "farm_map/save/game_data.h"
#include "farm_map/save/save_system_adapter.h"

namespace MetaWorld::Services {

TaskRecords::List& TaskRecords::Records() {
    return SaveSystem::SaveSystemAdapter::Data().TaskContexts();
}

std::shared_ptr<TasksSystem::TaskContextData> TaskRecords::Find(int contextIndex) {
    for (const auto& record : Records()) {
        // A null entry or a record of another type gives a null slot here and is skipped.
        auto slot = std::dynamic_pointer_cast<TasksSystem::TaskContextData>(record);
        if (slot && slot->contextIndex == contextIndex) {
            return slot;
        }
    }
    return nullptr;
}

std::shared_ptr<TasksSystem::TaskContextData> TaskRecords::FindOrAdd(int contextIndex) {
    if (auto found = Find(contextIndex)) {
        return found;
    }
    List& records = Records();
    auto slot = std::make_shared<TasksSystem::TaskContextData>();
    slot->contextIndex = contextIndex;
    slot->taskId = -1;
    records.push_back(slot);
    return slot;
}

}  // namespace MetaWorld::Services
