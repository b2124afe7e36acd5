#pragma once

#include <source_location>
#include <string_view>

namespace engine::detail {

// Logs the message with its source position and aborts. Never returns.
[[noreturn]] void AssertFailed(std::string_view condition, std::string_view message,
                               std::source_location where);

}  // namespace engine::detail

// A programmer bug: checked in every build, since the checks are cheap and a silent fault in a
// release build costs more than the branch.
#define HAYLOFT_ASSERT(condition, message)                                                        \
    do {                                                                                          \
        if (!(condition)) [[unlikely]] {                                                          \
            ::engine::detail::AssertFailed(#condition, message, std::source_location::current()); \
        }                                                                                         \
    } while (false)
