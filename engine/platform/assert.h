#pragma once

#include <string_view>

namespace engine::detail {

// Logs the message with its source position and aborts. Never returns.
[[noreturn]] void AssertFailed(std::string_view condition, std::string_view message, const char* file,
                               unsigned line);

}  // namespace engine::detail

// A programmer bug: checked in every build, since the checks are cheap and a silent fault in a
// release build costs more than the branch. The position is the macro's own rather than a
// std::source_location, which the clang of the fuzzing build does not have with this standard library.
#define HAYLOFT_ASSERT(condition, message)                                           \
    do {                                                                             \
        if (!(condition)) [[unlikely]] {                                             \
            ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__); \
        }                                                                            \
    } while (false)
