/*
 * Forwards the text to the engine's log at info level.
 */
#include "foundation/kit/debug_logger.h"

#include "engine/platform/log.h"

void DebugLogger::Log(std::string_view value) {
    engine::Log::Info(value);
}
