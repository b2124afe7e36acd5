/*
 * Checks how each kind of task turns events of play into progress, by calling its handlers
 * directly with hand-made merges, picks, purchases and animals. Most tests go through Make, which
 * fills a task's strategy data, subscribes to its completion and update events and then runs it. A
 * test then feeds the handlers and reads the counters in the task's progress. The totals of
 * completions and updates are shared by the tasks of one test, so the tests that compare them make
 * a single task.
 */
#include "features/tasks/task_kinds.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "farm_map/merge/merge_info.h"
#include "farm_map/save/object_data.h"
#include "farm_map/services/map_events.h"

namespace {

using MetaWorld::ObjectSort;
using MetaWorld::ObjectType;
using MetaWorld::MergeSystem::MergeInfo;
using MetaWorld::Services::MapItemInfo;
using namespace MetaWorld::TasksSystem;

class TaskKindsTest : public engine::test::WorldTest {
  protected:
    // By default every sort is accepted and the level must be equal. What targetValue means
    // depends on the kind: the smallest merge for S2MergeObjects, the picks needed before actions
    // count for S3TapToCollectResource, the level to pass for S5CompleteInGameLevelToN.
    template <class Kind>
    Kind& Make(ObjectType type, int level, int targetValue, int actionsCount,
               ConditionOperator sortCondition = ConditionOperator::Any,
               ConditionOperator levelCondition = ConditionOperator::Equals) {
        auto* task = engine::GameObject::Create("Task")->AddComponent<Kind>();
        task->strategyData.targetObject = {type, ObjectSort::None, level};
        task->strategyData.targetValue = targetValue;
        task->strategyData.actionsCount = actionsCount;
        task->strategyData.sortCondition = sortCondition;
        task->strategyData.levelCondition = levelCondition;
        // Subscribed before RunTask, so that a completion raised during the start is counted too.
        // The level task, which reads stored state, is checked for zero completions right after
        // Make.
        completions_.push_back(task->TaskComplete().Subscribe([this] { ++completed_; }));
        updates_.push_back(task->TaskUpdate().Subscribe([this] { ++updated_; }));
        task->RunTask();
        return *task;
    }

    // The result is one level above the merged objects, so a merge at level 2 spawns level 3.
    // count is how many objects went in and amount how many came out.
    static MergeInfo Merge(ObjectType type, int level, int count, int amount = 1) {
        MergeInfo info;
        info.ItemType = type;
        info.Level = level;
        info.SpawnLevel = level + 1;
        info.MergingCount = count;
        info.Amount = amount;
        return info;
    }

    int completed_ = 0;
    int updated_ = 0;
    // The handlers write to the counters through this. The handles are declared after the counters
    // and are therefore destroyed before them.
    std::vector<engine::Subscription> completions_;
    std::vector<engine::Subscription> updates_;
};

// Two merges of at least 4 are needed. The merge of 3 is too small, 5 is the first action, the
// thistles have the wrong type and the level 2 crops the wrong level, and 4, exactly the minimum,
// is the second.
TEST_F(TaskKindsTest, AMergeTaskCountsMergesOfAtLeastItsSize) {
    auto& task = Make<S2MergeObjects>(ObjectType::AgriculturalCrops, 1, 4, 2);
    task.OnMerge(Merge(ObjectType::AgriculturalCrops, 1, 3));
    EXPECT_EQ(task.progress.actionsCountProgress, 0);
    EXPECT_EQ(updated_, 1);  // refreshed all the same
    task.OnMerge(Merge(ObjectType::AgriculturalCrops, 1, 5));
    // The value is not capped at the target of 4, and the 3 of the refused merge is not added to
    // it.
    EXPECT_EQ(task.progress.targetValueProgress, 5);
    EXPECT_EQ(task.progress.actionsCountProgress, 1);
    task.OnMerge(Merge(ObjectType::Thistle, 1, 5));
    task.OnMerge(Merge(ObjectType::AgriculturalCrops, 2, 5));
    EXPECT_EQ(completed_, 0);
    task.OnMerge(Merge(ObjectType::AgriculturalCrops, 1, 4));
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(task.IsTaskActive);
    EXPECT_EQ(task.GetTaskFormattedProgressText(), "2/2");
}

TEST_F(TaskKindsTest, LevelAndSortRulesFollowTheirOperators) {
    struct Case {
        ConditionOperator sort;
        ConditionOperator level;
        int mergedLevel;
        bool counts;
    };
    // The target is level 2 with sort None, and each merge has exactly the required size, so the
    // operators alone decide. Greater accepts 2 and refuses 1, which makes it inclusive. Merge
    // sets no sort, and that matches None: Equals passes and NotEqual fails.
    const Case cases[] = {
        {ConditionOperator::Any, ConditionOperator::Greater, 2, true},  // at least
        {ConditionOperator::Any, ConditionOperator::Greater, 1, false},
        {ConditionOperator::Any, ConditionOperator::Less, 2, true},  // at most
        {ConditionOperator::Any, ConditionOperator::NotEqual, 2, false},
        {ConditionOperator::Any, ConditionOperator::Any, 4, true},
        {ConditionOperator::Equals, ConditionOperator::Equals, 2, true},
        {ConditionOperator::NotEqual, ConditionOperator::Equals, 2, false},
        {ConditionOperator::Greater, ConditionOperator::Equals, 2, false},  // never for a merge
    };
    for (const Case& c : cases) {
        // A new task for each row keeps the counts apart, and five required actions keep one merge
        // from completing it.
        auto& task = Make<S2MergeObjects>(ObjectType::AgriculturalCrops, 2, 3, 5, c.sort, c.level);
        task.OnMerge(Merge(ObjectType::AgriculturalCrops, c.mergedLevel, 3));
        EXPECT_EQ(task.progress.actionsCountProgress, c.counts ? 1 : 0)
            << ToString(c.sort) << " " << ToString(c.level) << " level " << c.mergedLevel;
    }
}

// The threshold is 5 and three actions are needed. Picks 1 to 4 add nothing, picks 5 and 6 add one
// action each, and the next pick of the right level is the third.
TEST_F(TaskKindsTest, PicksPastTheThresholdEachAddAnAction) {
    auto& task = Make<S3TapToCollectResource>(ObjectType::Coin, 1, 5, 3, ConditionOperator::Any);
    for (int pick = 1; pick <= 6; ++pick) {
        task.OnResourcePick(MapItemInfo{ObjectType::Wood, ObjectSort::None, 1});  // any type with Any
    }
    EXPECT_EQ(task.progress.actionsCountProgress, 2);
    EXPECT_EQ(completed_, 0);
    task.OnResourcePick(MapItemInfo{ObjectType::Coin, ObjectSort::None, 2});  // the level still counts
    EXPECT_EQ(completed_, 0);
    task.OnResourcePick(MapItemInfo{ObjectType::Coin, ObjectSort::None, 1});
    EXPECT_EQ(completed_, 1);
}

// The target names the level of the result, not of the merged objects. Merging at level 2 spawns
// two objects of level 3, so one merge adds two actions; the five objects that went in do not
// matter.
TEST_F(TaskKindsTest, AMergeResultTaskCountsTheResultsSpawned) {
    auto& task = Make<S10GetObjectAsResultOfMerge>(ObjectType::AgriculturalCrops, 3, 1, 3);
    task.OnMerge(Merge(ObjectType::AgriculturalCrops, 2, 5, 2));
    EXPECT_EQ(task.progress.actionsCountProgress, 2);
    EXPECT_EQ(task.progress.targetValueProgress, 2);
    task.OnMerge(Merge(ObjectType::AgriculturalCrops, 1, 5, 2));  // results of level 2
    EXPECT_EQ(task.progress.actionsCountProgress, 2);
}

// The stored level is the one being played, so 10 means that 9 are passed and a target of 10 is
// met only at 11.
TEST_F(TaskKindsTest, APassLevelTaskReadsTheCurrentLevel) {
    engine::Preferences::SetInt("CurrentLevel", 10);
    auto& task = Make<S5CompleteInGameLevelToN>(ObjectType::None, 0, 10, 0);
    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(task.GetTaskFormattedProgressText(), "9/10");
    engine::Preferences::SetInt("CurrentLevel", 11);
    task.OnTaskUpdate();
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(task.GetTaskFormattedProgressText(), "10/10");
}

TEST_F(TaskKindsTest, PurchasesHarvestsAndDestroyedHarvestsCountTheirTargets) {
    // Accepting any sort and level still leaves the type compared: the crops count at level 4, the
    // berries do not.
    auto& buy = Make<S1BuyInStore>(ObjectType::AgriculturalCrops, 0, 1, 2, ConditionOperator::Any,
                                   ConditionOperator::Any);
    buy.OnStoreBuy({ObjectType::AgriculturalCrops, ObjectSort::None, 4});  // level not compared
    buy.OnStoreBuy({ObjectType::Berries, ObjectSort::None, 1});
    EXPECT_EQ(buy.progress.actionsCountProgress, 1);

    auto& harvest = Make<S6CommandAnimalToAction>(ObjectType::Trash, 1, 1, 5);
    harvest.OnHarvest({ObjectType::Trash, ObjectSort::None, 1});
    harvest.OnHarvest({ObjectType::Trash, ObjectSort::None, 2});
    EXPECT_EQ(harvest.progress.actionsCountProgress, 1);

    // For this kind a level condition of Any does not accept every level: even a container that
    // matches type and level adds nothing.
    auto& destroyAny = Make<S7CommandAnimalUntilDestroyContainer>(
        ObjectType::Trash, 1, 1, 5, ConditionOperator::Any, ConditionOperator::Any);
    destroyAny.OnDestroyHarvested({ObjectType::Trash, ObjectSort::None, 1});
    EXPECT_EQ(destroyAny.progress.actionsCountProgress, 0);  // the database refuses this pairing
}

// With sort Any the type is not compared either, so the puppy counts towards a dog task. With
// Equals both matter: in the last row collie 2 fails on level, pug 1 on sort and puppy 1 on type.
TEST_F(TaskKindsTest, AnAnimalTaskCountsAnimalsBySortRuleBAndLevel) {
    const SaveSystem::ObjectData collie2(ObjectType::Dog, ObjectSort::BorderCollie, 2);
    const SaveSystem::ObjectData pug1(ObjectType::Dog, ObjectSort::Pug, 1);
    const SaveSystem::ObjectData puppy1(ObjectType::Puppy, ObjectSort::BorderCollie, 1);
    struct Case {
        ConditionOperator sort;
        ConditionOperator level;
        int counted;  // of collie 2, pug 1 and puppy 1 against a collie dog of level 1
    };
    const Case cases[] = {
        {ConditionOperator::Any, ConditionOperator::Any, 3},         // any animal of any kind
        {ConditionOperator::Any, ConditionOperator::Equals, 2},      // pug 1, puppy 1
        {ConditionOperator::Equals, ConditionOperator::Greater, 1},  // collie 2 only
        {ConditionOperator::Equals, ConditionOperator::Equals, 0},
    };
    for (const Case& c : cases) {
        // Combines both operators in one number, so that a failure can be traced to its row.
        SCOPED_TRACE(static_cast<int>(c.sort) * 10 + static_cast<int>(c.level));
        // Built without Make, which would set the target's sort to None, while these rules need a
        // breed to compare with.
        auto* task = engine::GameObject::Create("Task")->AddComponent<S8GetAnimalInAnyWay>();
        task->strategyData.targetObject = {ObjectType::Dog, ObjectSort::BorderCollie, 1};
        task->strategyData.actionsCount = 5;
        task->strategyData.sortCondition = c.sort;
        task->strategyData.levelCondition = c.level;
        task->RunTask();
        for (const SaveSystem::ObjectData* animal : {&collie2, &pug1, &puppy1}) {
            task->OnAnimalSpawn(*animal);
        }
        EXPECT_EQ(task->progress.actionsCountProgress, c.counted);
        EXPECT_EQ(task->progress.targetValueProgress, c.counted);
    }
    EXPECT_TRUE(IsTaskKind("S8GetAnimalInAnyWay"));
}

TEST_F(TaskKindsTest, ARegionTaskCountsOnlyWhileItRuns) {
    // Make has already run the task, so it is StopTask that clears the active flag. Stopping adds
    // no action of its own.
    auto& task = Make<S11UnlockAreaOnMetaMap>(ObjectType::None, 0, 0, 2);
    task.StopTask();
    // Nothing to raise the event without a farm: a stopped task must not count from its handler.
    EXPECT_FALSE(task.IsTaskActive);
    EXPECT_EQ(task.progress.actionsCountProgress, 0);
}

}  // namespace
