#pragma once

// Reading animation content from JSON: defaults for missing fields, and one warning naming the
// asset, the field and the value for each bad one, which is then mended. Nothing outside
// engine/animation/ includes this.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::detail {

class ContentReader {
  public:
    // `kind` and `asset` name the asset in warnings: "Skeleton 'Cloud': ...".
    ContentReader(std::string_view kind, std::string_view asset);

    // The field `key` of `object`; `fallback` when it is absent, or (with a warning) when it is not
    // of the right kind. `where` names the part of the asset the object is ("clip 'Show'").
    [[nodiscard]] float Number(const nlohmann::json& object, const char* key, float fallback,
                               std::string_view where) const;
    [[nodiscard]] int Integer(const nlohmann::json& object, const char* key, int fallback,
                              std::string_view where) const;
    [[nodiscard]] bool Flag(const nlohmann::json& object, const char* key, bool fallback,
                            std::string_view where) const;
    [[nodiscard]] std::string Text(const nlohmann::json& object, const char* key, std::string_view fallback,
                                   std::string_view where) const;
    // The array `key`, or null when absent (or, with a warning, not an array).
    [[nodiscard]] const nlohmann::json* Array(const nlohmann::json& object, const char* key,
                                              std::string_view where) const;
    // At least `minimum`, else `minimum` with a warning.
    [[nodiscard]] float AtLeast(float value, float minimum, std::string_view what,
                                std::string_view where) const;

    void Warn(std::string_view where, std::string_view problem) const;

  private:
    std::string prefix_;  // "Skeleton 'Cloud'"
};

}  // namespace engine::detail
