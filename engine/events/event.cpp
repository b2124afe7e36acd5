#include "engine/events/event.h"

#include "engine/platform/log.h"

namespace engine::detail {

void LogListenerFailure(const std::string& eventName, const char* what) {
    Log::Error("Event '" + eventName + "': a listener threw: " + what);
}

}  // namespace engine::detail
