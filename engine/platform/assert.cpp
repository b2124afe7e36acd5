/*
 * Reports a failed check on stderr, then ends the process.
 */
#include "engine/platform/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(std::string_view condition, std::string_view message, const char* file, unsigned line) {
    // The explicit lengths matter: a string_view need not end in a null character.
    std::fprintf(stderr, "%s:%u: assertion failed: %.*s: %.*s\n", file, line,
                 static_cast<int>(condition.size()), condition.data(), static_cast<int>(message.size()),
                 message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
