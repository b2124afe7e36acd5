#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// JSON text the game reads from files (preferences, data assets, sprites, animations, levels) and
// values it writes into log lines. Writing, copying or comparing a value recurses once per level of
// nesting, so text nested deeper than a file of the game ever is gets refused before it is parsed,
// and a bad value goes into a log line as a short excerpt, never whole.
namespace engine {

// How deeply arrays and objects may nest in JSON the game reads; the deepest file in data/ nests 7.
inline constexpr int kMaxJsonDepth = 128;

// The nesting depth of the text's arrays and objects (0 for a lone scalar), counted up to one past
// `limit` and no further. Text that is not JSON gets a number too; the parser finds its fault.
[[nodiscard]] int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// The value of the text, or empty with the reason in `error`: text that is not JSON, or nested
// deeper than kMaxJsonDepth.
[[nodiscard]] std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
[[nodiscard]] std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text,
                                                                     std::string* error = nullptr);

// A value's JSON text for a log line: at most about `max` characters, cut with "..." when longer.
// Costs what the excerpt costs, not what the whole value would.
[[nodiscard]] std::string JsonExcerpt(const nlohmann::json& value, std::size_t max = 60);
[[nodiscard]] std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t max = 60);

// Text for a log line: at most `max` bytes, cut at a character boundary with "..." when longer.
[[nodiscard]] std::string Excerpt(std::string_view text, std::size_t max = 60);

}  // namespace engine
