#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld {

// Reads the fields of one data asset's rows. A field of the wrong type or an unknown enumeration name
// is dropped with one warning naming the asset, the field and the value; the field keeps its default.
class AssetReader {
  public:
    explicit AssetReader(std::string asset) : asset_(std::move(asset)) {}

    [[nodiscard]] const std::string& asset() const { return asset_; }

    // False (with the warning) when the key is there but the value does not fit; true when it is
    // missing or was read.
    bool Read(const nlohmann::json& row, const char* key, int& field) const;
    bool Read(const nlohmann::json& row, const char* key, float& field) const;
    bool Read(const nlohmann::json& row, const char* key, bool& field) const;
    bool Read(const nlohmann::json& row, const char* key, std::string& field) const;
    // [x, y], two numbers.
    bool Read(const nlohmann::json& row, const char* key, engine::Vector2& field) const;
    bool Read(const nlohmann::json& row, const char* key, ObjectType& field) const;
    bool Read(const nlohmann::json& row, const char* key, ObjectSort& field) const;
    bool Read(const nlohmann::json& row, const char* key, Currency& field) const;

    // A kind the row cannot do without: false, with a warning, when it is missing or bad.
    bool ReadRequired(const nlohmann::json& row, const char* key, ObjectType& field) const;
    // The row's "itemType" (required), "itemSort" (None when missing) and "level".
    bool ReadKind(const nlohmann::json& row, ObjectType& type, ObjectSort& sort, int& level) const;

    // The array under `key`; empty with a warning when it is not an array, empty when missing.
    [[nodiscard]] const nlohmann::json& Rows(const nlohmann::json& asset, const char* key) const;

    void Warn(std::string_view field, const nlohmann::json& value) const;

  private:
    template <class T>
    bool ReadValue(const nlohmann::json& row, const char* key, T& field) const;
    template <class T, class Parse>
    bool ReadName(const nlohmann::json& row, const char* key, T& field, Parse parse) const;

    std::string asset_;
};

}  // namespace MetaWorld
