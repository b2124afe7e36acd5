#pragma once

#include <string_view>

// Writes a value to the debug log.
class DebugLogger {
  public:
    static void Log(std::string_view value);
};
