/*
 * Checks the list of tasks as data: the game's own list must load without a log entry or a
 * problem, and a faulty list written in place must give exact messages. Reading and judging are
 * separate steps: FromJson drops the rows it cannot use, and Problems then judges those that are
 * left.
 */
#include "features/tasks/tasks_database.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/world_test.h"
#include "features/tasks/task_kinds.h"

namespace {

using MetaWorld::TasksSystem::TasksDatabase;

class TasksDatabaseTest : public engine::test::WorldTest {};

// The game's own tasks: enough to cycle through for its slots, each of a kind that can count.
TEST_F(TasksDatabaseTest, TheGamesTasksArePlayable) {
    const auto database = TasksDatabase::Load();
    ASSERT_TRUE(database.has_value());
    EXPECT_TRUE(log().Entries().empty()) << "a row was dropped";
    EXPECT_EQ(database->Problems(), std::vector<std::string>{});
    // Stops the test here if the list is short, since the checks below index into it.
    ASSERT_GE(database->tasks.size(), 10u);
    // Tasks 0 and 2 are the first merge and the first passed level.
    EXPECT_EQ(database->tasks[0].kind, "S2MergeObjects");
    EXPECT_EQ(database->tasks[0].data.targetValue, 3);
    EXPECT_EQ(database->tasks[2].kind, "S5CompleteInGameLevelToN");
    for (const auto& task : database->tasks) {
        EXPECT_FALSE(task.data.description.empty()) << task.data.id;
    }
}

TEST_F(TasksDatabaseTest, NamesWhatMakesTasksUnplayable) {
    const auto database = TasksDatabase::FromJson(nlohmann::json::parse(R"({
        "slots": 3, "cycledTasksCount": 5, "tasks": [
        {"id": 0, "kind": "S2MergeObjects", "actionsCount": 1, "sortCondition": "Greater"},
        {"id": 0, "kind": "S7CommandAnimalUntilDestroyContainer", "actionsCount": 1, "levelCondition": "Any"},
        {"id": 1, "kind": "S9GetObjectInAnyWayExceptAnimal", "actionsCount": 0},
        {"id": 2, "kind": "S99Unknown", "actionsCount": 1},
        {"id": 3, "kind": "S2MergeObjects", "actionsCount": 1, "levelCondition": "Sometimes"}]})"));
    EXPECT_EQ(database.tasks.size(), 3u);  // the unknown kind and the bad operator dropped
    // Problems of rows come first, in row order, and one row can have several; that of the whole
    // list comes last. The rows left have ids 0, 0 and 1. The highest id less 5 is -4, so all are
    // above it, but the repeated id counts once: 2 tasks for 3 slots.
    EXPECT_EQ(database.Problems(),
              (std::vector<std::string>{
                  "task 0 (S2MergeObjects): its sort condition never counts",
                  "task 0 (S7CommandAnimalUntilDestroyContainer): the id is used twice",
                  "task 0 (S7CommandAnimalUntilDestroyContainer): the level condition Any never counts",
                  "task 1 (S9GetObjectInAnyWayExceptAnimal): it needs at least one action",
                  "only 2 tasks above the highest id less 5 for 3 slots",
              }));
    // An empty list gives this one message, without a second one about too few tasks for the
    // slots.
    EXPECT_EQ(TasksDatabase::FromJson(nlohmann::json::object()).Problems(),
              std::vector<std::string>{"there are no tasks"});
}

}  // namespace
