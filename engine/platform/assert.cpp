#include "engine/platform/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(std::string_view condition, std::string_view message, std::source_location where) {
    std::fprintf(stderr, "%s:%u: assertion failed: %.*s: %.*s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), static_cast<int>(condition.size()), condition.data(),
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
