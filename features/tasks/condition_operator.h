#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MetaWorld::TasksSystem {

// How a task compares an item's sort or level with its target's; each kind says what it means.
enum class ConditionOperator : std::int32_t { Equals = 0, Greater = 1, Less = 2, NotEqual = 3, Any = 4 };

[[nodiscard]] std::string ToString(ConditionOperator value);
[[nodiscard]] std::optional<ConditionOperator> ParseConditionOperator(std::string_view name);

}  // namespace MetaWorld::TasksSystem
