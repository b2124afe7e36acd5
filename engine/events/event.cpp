/*
 * Logs listener exceptions here, so the event template's header needs no log include.
 */
#include "engine/events/event.h"

#include "engine/platform/log.h"

namespace engine::detail {

// `what` must be non-null: it is appended as a C string.
void LogListenerFailure(std::string_view eventName, const char* what) {
    Log::Error("Event '" + std::string(eventName) + "': a listener threw: " + what);
}

}  // namespace engine::detail
