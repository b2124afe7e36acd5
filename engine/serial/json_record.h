#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/json_text.h"

// The engine's JSON of plain records: an object whose members are the record's fields in
// declaration order, written compactly ({"a":1,"b":"x"}), as preferences store them.
//
// Declare a record's fields once, beside the record (same namespace), listing every field:
//     struct TimerData { int timerIndex = 0; std::string startDateTimeStr; };
//     HAYLOFT_JSON_RECORD(TimerData, timerIndex, startDateTimeStr)
// Reading keeps a field's default when the member is missing. Nested records, vectors, strings and
// numbers map as nlohmann-json maps them; a float is written as the double it widens to.
#define HAYLOFT_JSON_RECORD(Type, ...)                                                          \
    template <typename BasicJsonType>                                                           \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    template <typename BasicJsonType>                                                           \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {               \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

namespace engine {

// Fields in declaration order.
using OrderedJson = nlohmann::ordered_json;

// The compact JSON text of a record.
template <class T>
[[nodiscard]] std::string ToJson(const T& record) {
    return OrderedJson(record).dump();
}

// The record, or empty when the text is not JSON (or nested too deeply) or a member has the wrong type.
template <class T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text) {
    const std::optional<OrderedJson> json = ParseOrderedJson(text);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    try {
        return json->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine
