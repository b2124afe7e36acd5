/*
 * Decides whether an item counts towards a task by comparing its level and sort with the target's,
 * and converts operators to and from their names. The rules keep no state, so a task kind can
 * combine them as it needs.
 */
#include "features/tasks/task_conditions.h"

#include "engine/serial/enum_names.h"

namespace MetaWorld::TasksSystem {
namespace {

constexpr auto kConditionNames = engine::MakeEnumNames<ConditionOperator>({
    {ConditionOperator::Equals, "Equals"},
    {ConditionOperator::Greater, "Greater"},
    {ConditionOperator::Less, "Less"},
    {ConditionOperator::NotEqual, "NotEqual"},
    {ConditionOperator::Any, "Any"},
});

}  // namespace

std::string ToString(ConditionOperator value) {
    return kConditionNames.NameOrNumber(value);
}

std::optional<ConditionOperator> ParseConditionOperator(std::string_view name) {
    return kConditionNames.Parse(name);
}

namespace TaskConditions {

// With a target level of 3, Greater accepts 3 and 4 but not 2, and Less accepts 2 and 3 but not 4.
bool LevelRule(ConditionOperator condition, int itemLevel, int targetLevel) {
    switch (condition) {
        case ConditionOperator::Equals:
            return itemLevel == targetLevel;
        case ConditionOperator::Greater:
            return itemLevel >= targetLevel;
        case ConditionOperator::Less:
            return itemLevel <= targetLevel;
        case ConditionOperator::NotEqual:
            return itemLevel != targetLevel;
        case ConditionOperator::Any:
            return true;
    }
    // Reached only by a value that was cast from a number without an enumerator.
    return false;
}

bool SortRuleA(ConditionOperator condition, ObjectSort itemSort, ObjectSort targetSort) {
    switch (condition) {
        case ConditionOperator::Any:
            return true;
        case ConditionOperator::Equals:
            return itemSort == targetSort;
        case ConditionOperator::NotEqual:
            return itemSort != targetSort;
        case ConditionOperator::Greater:
        case ConditionOperator::Less:
            return false;
    }
    return false;
}

// NotEqual does not invert anything here: an item of the target's own type and sort passes with
// it, while SortRuleA would turn the same item down.
bool SortRuleB(ConditionOperator condition, ObjectType itemType, ObjectSort itemSort,
               const TasksDataCore::TargetObject& target) {
    return condition == ConditionOperator::Any || (itemType == target.type && itemSort == target.sort);
}

}  // namespace TaskConditions
}  // namespace MetaWorld::TasksSystem
