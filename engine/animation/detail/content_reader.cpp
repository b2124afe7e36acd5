/*
 * Fetches single fields from JSON objects and substitutes a usable value where the content is bad.
 * The typed getters share one pattern: look the key up, return the fallback silently if it is
 * absent, check the stored type, and convert only after that check. A mismatch goes through Warn,
 * which puts the asset's prefix before the message and logs it, and reading goes on. AtLeast is a
 * separate second step, for a number already read.
 */
#include "engine/animation/detail/content_reader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/platform/log.h"
#include "engine/serial/json_text.h"

namespace engine::detail {
namespace {

// 0.5, not 0.500000.
std::string Show(float value) {
    // Default stream formatting keeps six significant digits, so 1234567 appears in a warning as
    // 1.23457e+06.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

ContentReader::ContentReader(std::string_view kind, std::string_view asset)
    : prefix_(std::string(kind) + " '" + std::string(asset) + "'") {}

void ContentReader::Warn(std::string_view where, std::string_view problem) const {
    std::string message = prefix_;
    // An empty `where` means the asset as a whole: "Skeleton 'Cloud': ..." rather than "Skeleton
    // 'Cloud', clip 'Show': ...".
    if (!where.empty()) {
        message += ", ";
        message += where;
    }
    message += ": ";
    message += problem;
    Log::Warning(message);
}

float ContentReader::Number(const nlohmann::json& object, const char* key, float fallback,
                            std::string_view where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // The type test must come first, because get<double>() throws on a string or an object. A key
    // that is present with the value null counts as bad, not absent, so it warns.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Warn(where,
             std::string(key) + " is " + JsonExcerpt(*it) + ", not a number; " + Show(fallback) + " used");
        return fallback;
    }
    return it->get<float>();
}

int ContentReader::Integer(const nlohmann::json& object, const char* key, int fallback,
                           std::string_view where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // A number written as 3.0 is stored as floating point and is refused here. The comparison is
    // made in long long, so 3000000000 is reported instead of being cut down to an int.
    if (!it->is_number_integer() || it->get<long long>() < std::numeric_limits<int>::min() ||
        it->get<long long>() > std::numeric_limits<int>::max()) {
        Warn(where, std::string(key) + " is " + JsonExcerpt(*it) + ", not a whole number; " +
                        std::to_string(fallback) + " used");
        return fallback;
    }
    return it->get<int>();
}

bool ContentReader::Flag(const nlohmann::json& object, const char* key, bool fallback,
                         std::string_view where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Warn(where, std::string(key) + " is " + JsonExcerpt(*it) + ", not true or false; " +
                        (fallback ? "true" : "false") + " used");
        return fallback;
    }
    return it->get<bool>();
}

std::string ContentReader::Text(const nlohmann::json& object, const char* key, std::string_view fallback,
                                std::string_view where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::string(fallback);
    }
    if (!it->is_string()) {
        Warn(where, std::string(key) + " is " + JsonExcerpt(*it) + ", not a text; \"" +
                        std::string(fallback) + "\" used");
        return std::string(fallback);
    }
    return it->get<std::string>();
}

const nlohmann::json* ContentReader::Array(const nlohmann::json& object, const char* key,
                                           std::string_view where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        Warn(where, std::string(key) + " is not a list; ignored");
        return nullptr;
    }
    // Points into `object`, so it lasts only as long as that JSON value stays alive and
    // unmodified. The elements are unchecked; the caller tests each one.
    return &*it;
}

float ContentReader::AtLeast(float value, float minimum, std::string_view what,
                             std::string_view where) const {
    // The minimum itself passes. With a minimum of 0, -0.5 becomes 0 and the warning shows both
    // numbers.
    if (value >= minimum) {
        return value;
    }
    Warn(where, std::string(what) + " is " + Show(value) + ", below " + Show(minimum) + "; " + Show(minimum) +
                    " used");
    return minimum;
}

}  // namespace engine::detail
