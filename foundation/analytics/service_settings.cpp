/*
 * Reads a setting from the process environment; getenv gives null for an unset name, from which a
 * std::string must not be built.
 */
#include "foundation/analytics/service_settings.h"

#include <cstdlib>

namespace Analytics {

std::string ServiceSettings::Read(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace Analytics
