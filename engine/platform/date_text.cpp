/*
 * Converts local date-times to and from fixed-width MM/dd/yyyy HH:mm:ss text. Parsing checks the
 * layout, then the digits, then the ranges, and gives nullopt at the first failure.
 */
#include "engine/platform/date_text.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

// Reads `count` decimal digits at `pos`; no signs or spaces.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
    // The caller must make sure that pos + count lies within the text. Leading zeros are fine:
    // "07" gives 0, then 7.
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string DateText::Format(LocalDateTime value) {
    using namespace std::chrono;
    // Rounds down rather than toward zero, so times before 1970 still get their own day and a time
    // of day that isn't negative.
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> hms{value - day};
    std::array<char, 32> buffer{};
    // Milliseconds are dropped, not rounded: 59.999 seconds prints as 59.
    std::snprintf(buffer.data(), buffer.size(), "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return buffer.data();
}

std::optional<LocalDateTime> DateText::Parse(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    // 0123456789012345678
    if (text.size() != kFormat.size() || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto month = Digits(text, 0, 2);
    const auto day = Digits(text, 3, 2);
    const auto year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                             std::chrono::day{static_cast<unsigned>(*day)}};
    // Digits never gives a negative, so upper limits are enough for the time. ok() knows month
    // lengths and leap years: 02/29/2023 fails, 02/29/2024 passes.
    if (*year < 1 || !ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return LocalDateTime{local_days{ymd}} + hours{*hour} + minutes{*minute} + seconds{*second};
}

}  // namespace engine
