#pragma once

#include <string>
#include <typeinfo>

namespace engine::detail {

// The readable C++ name of a type, for log messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace engine::detail
