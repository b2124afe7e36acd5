#pragma once

#include "engine/testing/test_world.h"

namespace hayloft::testing {

// The harness's defaults with frames of that length (s), for tests that need exact times.
inline engine::test::TestWorldOptions WithFrameTime(double seconds) {
    engine::test::TestWorldOptions options;
    options.frameTime = seconds;
    return options;
}

}  // namespace hayloft::testing
