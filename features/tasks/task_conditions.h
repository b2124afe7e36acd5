#pragma once

#include "farm_map/save/object_type.h"
#include "features/tasks/condition_operator.h"
#include "features/tasks/tasks_data_core.h"

namespace MetaWorld::TasksSystem::TaskConditions {

// Item level against the target level: Greater means at least, Less at most.
// An operator outside the five never counts.
[[nodiscard]] bool LevelRule(ConditionOperator condition, int itemLevel, int targetLevel);
// For kinds whose types are already equal: Any every sort, Equals the same, NotEqual another;
// Greater and Less never count.
[[nodiscard]] bool SortRuleA(ConditionOperator condition, ObjectSort itemSort, ObjectSort targetSort);
// Any passes every item on; every other operator needs the same type and sort.
[[nodiscard]] bool SortRuleB(ConditionOperator condition, ObjectType itemType, ObjectSort itemSort,
                             const TasksDataCore::TargetObject& target);

}  // namespace MetaWorld::TasksSystem::TaskConditions
