#pragma once

#include <string>

#include "farm_map/save/object_type.h"
#include "features/tasks/condition_operator.h"

namespace MetaWorld::TasksSystem::TasksDataCore {

// The wanted map item of a task.
struct TargetObject {
    ObjectType type = ObjectType::None;
    ObjectSort sort = ObjectSort::None;
    int level = 0;
};

// One task's definition, from the tasks database.
struct StrategyData {
    int id = 0;  // tasks are handed out in ascending id order
    std::string description;
    TargetObject targetObject;
    int targetValue = 0;   // a threshold that each kind reads its own way
    int actionsCount = 0;  // the progress needed
    ConditionOperator sortCondition = ConditionOperator::Any;
    ConditionOperator levelCondition = ConditionOperator::Any;
    std::string iconSprite;
};

struct StrategyProgress {
    int targetValueProgress = 0;
    int actionsCountProgress = 0;
    bool isNewQuest = false;  // true when saved progress was loaded
};

}  // namespace MetaWorld::TasksSystem::TasksDataCore
