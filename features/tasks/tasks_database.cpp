/*
 * Turns the tasks asset into task definitions and checks that they can be played. Load fetches the
 * JSON and passes it to FromJson, which keeps the good rows and drops the others one by one, so a
 * bad row does not cost the rest. Problems then looks at the surviving rows together, for faults
 * that no single field shows, and only reports them: it changes nothing.
 */
#include "features/tasks/tasks_database.h"

#include <algorithm>
#include <set>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "farm_map/data/asset_reader.h"
#include "features/tasks/task_kinds.h"

namespace MetaWorld::TasksSystem {
namespace {

// A missing key counts as success and leaves the field at its default, Any. A value that is not a
// string, or a string that does not parse, is warned about and fails the whole row.
bool ReadCondition(const AssetReader& reader, const nlohmann::json& row, const char* key,
                   ConditionOperator& field) {
    const auto found = row.find(key);
    if (found == row.end()) {
        return true;
    }
    const auto parsed = found->is_string() ? ParseConditionOperator(found->get<std::string>()) : std::nullopt;
    if (!parsed) {
        reader.Warn(key, *found);
        return false;
    }
    field = *parsed;
    return true;
}

}  // namespace

TasksDatabase TasksDatabase::FromJson(const nlohmann::json& json) {
    const AssetReader reader(AssetName);
    TasksDatabase database;
    reader.Read(json, "slots", database.slots);
    reader.Read(json, "cycledTasksCount", database.cycledTasksCount);
    for (const nlohmann::json& row : reader.Rows(json, "tasks")) {
        TaskDefinition task;
        bool good = row.is_object() && reader.Read(row, "kind", task.kind);
        if (good && !IsTaskKind(task.kind)) {
            reader.Warn("kind", row["kind"]);
            good = false;
        }
        TasksDataCore::StrategyData& data = task.data;
        // The chain stops at the first field that fails, so later fields of a dropped row are
        // neither read nor warned about.
        good = good && reader.Read(row, "id", data.id) && reader.Read(row, "description", data.description) &&
               reader.Read(row, "targetValue", data.targetValue) &&
               reader.Read(row, "actionsCount", data.actionsCount) &&
               reader.Read(row, "iconSprite", data.iconSprite) &&
               reader.Read(row, "itemType", data.targetObject.type) &&
               reader.Read(row, "itemSort", data.targetObject.sort) &&
               reader.Read(row, "level", data.targetObject.level) &&
               ReadCondition(reader, row, "sortCondition", data.sortCondition) &&
               ReadCondition(reader, row, "levelCondition", data.levelCondition);
        if (good) {
            database.tasks.push_back(std::move(task));
        }
    }
    return database;
}

std::optional<TasksDatabase> TasksDatabase::Load() {
    std::string error;
    const auto json = engine::Resources::LoadJson(AssetName, &error);
    // JSON that parses but is no object leaves the error text empty, hence the substitute wording
    // in the log.
    if (!json || !json->is_object()) {
        engine::Log::Error("The tasks \"" + std::string(AssetName) +
                           "\" could not be read: " + (error.empty() ? "no JSON object" : error));
        return std::nullopt;
    }
    return FromJson(*json);
}

std::vector<std::string> TasksDatabase::Problems() const {
    std::vector<std::string> problems;
    if (tasks.empty()) {
        problems.emplace_back("there are no tasks");
        // The early return also protects the call to front() below, which needs at least one task.
        return problems;
    }
    std::set<int> ids;
    int highest = tasks.front().data.id;
    for (const TaskDefinition& task : tasks) {
        const auto& data = task.data;
        const std::string name = "task " + std::to_string(data.id) + " (" + task.kind + ")";
        if (!ids.insert(data.id).second) {
            problems.push_back(name + ": the id is used twice");
        }
        highest = std::max(highest, data.id);
        const bool sortNeverCounts =
            data.sortCondition == ConditionOperator::Greater || data.sortCondition == ConditionOperator::Less;
        if ((task.kind == "S1BuyInStore" || task.kind == "S2MergeObjects") && sortNeverCounts) {
            problems.push_back(name + ": its sort condition never counts");
        }
        if (task.kind == "S7CommandAnimalUntilDestroyContainer" &&
            data.levelCondition == ConditionOperator::Any) {
            problems.push_back(name + ": the level condition Any never counts");
        }
        // S5 is exempt because it overrides IsTaskComplete. For a kind on the base test, 0 >= 0
        // would complete the task at its first update.
        if (task.kind != "S5CompleteInGameLevelToN" && data.actionsCount <= 0) {
            problems.push_back(name + ": it needs at least one action");
        }
    }
    // Counts distinct ids in the range that the tasks list wraps back to. With ids 1 to 10 and
    // cycledTasksCount 5 these are 6 to 10, so five; a repeated id counts once.
    const auto cycled =
        std::count_if(ids.begin(), ids.end(), [&](int id) { return id > highest - cycledTasksCount; });
    // Equality is a problem too: with three slots and three such tasks the slots could hold them
    // all, leaving none free for the next search.
    if (cycled <= slots) {
        problems.push_back("only " + std::to_string(cycled) + " tasks above the highest id less " +
                           std::to_string(cycledTasksCount) + " for " + std::to_string(slots) + " slots");
    }
    return problems;
}

}  // namespace MetaWorld::TasksSystem
