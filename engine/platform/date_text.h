#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace engine {

// Date and time text in the one fixed form the game stores, "MM/dd/yyyy HH:mm:ss": local time,
// 24-hour clock, always two digits (four for the year), whatever the machine's locale.
class DateText {
  public:
    static constexpr std::string_view kFormat = "MM/dd/yyyy HH:mm:ss";

    // Milliseconds are dropped.
    [[nodiscard]] static std::string Format(LocalDateTime value);

    // Empty for anything that is not exactly that form or names no real moment (month 13, Feb 30,
    // hour 24, trailing text...). Callers log the value they could not read.
    [[nodiscard]] static std::optional<LocalDateTime> Parse(std::string_view text);
};

}  // namespace engine
