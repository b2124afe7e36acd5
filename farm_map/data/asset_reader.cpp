/*
 * Copies values from data-asset JSON into fields, checking the type of each value before
 * converting it. The public overloads pass plain values to ReadValue and enumerations to ReadName,
 * while the vector is checked on its own. A failed check goes to Warn before anything is written,
 * so callers must set their defaults first. Rows supplies the array to go through, and ReadKind
 * tells whether a row has a usable kind.
 */
#include "farm_map/data/asset_reader.h"

#include "engine/platform/log.h"
#include "engine/serial/json_text.h"

namespace MetaWorld {

// The JSON library's find gives end() for a row that is not an object, so such a row counts as
// lacking the key: the result is true and the field is unchanged.
template <class T>
bool AssetReader::ReadValue(const nlohmann::json& row, const char* key, T& field) const {
    const auto found = row.find(key);
    if (found == row.end()) {
        return true;
    }
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) {
        fits = found->is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        // A number written as 3.0 is a float to the JSON library and is refused for an int field,
        // while a float field also takes a plain 3.
        fits = found->is_number_integer();
    } else if constexpr (std::is_same_v<T, float>) {
        fits = found->is_number();
    } else {
        fits = found->is_string();
    }
    if (!fits) {
        Warn(key, *found);
        return false;
    }
    field = found->template get<T>();
    return true;
}

template <class T, class Parse>
bool AssetReader::ReadName(const nlohmann::json& row, const char* key, T& field, Parse parse) const {
    const auto found = row.find(key);
    if (found == row.end()) {
        return true;
    }
    if (found->is_string()) {
        if (const auto value = parse(found->template get<std::string>())) {
            field = *value;
            return true;
        }
    }
    Warn(key, *found);
    return false;
}

bool AssetReader::Read(const nlohmann::json& row, const char* key, int& field) const {
    return ReadValue(row, key, field);
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, float& field) const {
    return ReadValue(row, key, field);
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, bool& field) const {
    return ReadValue(row, key, field);
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, std::string& field) const {
    return ReadValue(row, key, field);
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, engine::Vector2& field) const {
    const auto found = row.find(key);
    if (found == row.end()) {
        return true;
    }
    // The size is checked before the elements, as indexing a const JSON array past its end is
    // undefined.
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number()) {
        Warn(key, *found);
        return false;
    }
    field = {(*found)[0].get<float>(), (*found)[1].get<float>()};
    return true;
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, ObjectType& field) const {
    return ReadName(row, key, field, [](const std::string& name) { return ParseObjectType(name); });
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, ObjectSort& field) const {
    return ReadName(row, key, field, [](const std::string& name) { return ParseObjectSort(name); });
}
bool AssetReader::Read(const nlohmann::json& row, const char* key, Currency& field) const {
    return ReadName(row, key, field, [](const std::string& name) { return ParseCurrency(name); });
}

bool AssetReader::ReadRequired(const nlohmann::json& row, const char* key, ObjectType& field) const {
    if (!row.is_object() || !row.contains(key)) {
        Warn(key, row);
        return false;
    }
    return Read(row, key, field);
}

bool AssetReader::ReadKind(const nlohmann::json& row, ObjectType& type, ObjectSort& sort, int& level) const {
    if (!ReadRequired(row, "itemType", type)) {
        return false;
    }
    // The reset stops a variable reused across rows from carrying over the last row's sort. level
    // has no reset and keeps the caller's value when missing or bad. Neither failure drops the
    // row.
    sort = ObjectSort::None;
    (void)Read(row, "itemSort", sort);
    (void)Read(row, "level", level);
    return true;
}

const nlohmann::json& AssetReader::Rows(const nlohmann::json& asset, const char* key) const {
    // Static because a reference to it is returned. When the array is found, the reference points
    // into asset instead, so asset must outlive its use.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    if (!asset.is_object()) {
        Warn(key, asset);
        return kEmpty;
    }
    const auto found = asset.find(key);
    if (found == asset.end()) {
        return kEmpty;
    }
    if (!found->is_array()) {
        Warn(key, *found);
        return kEmpty;
    }
    return *found;
}

void AssetReader::Warn(std::string_view field, const nlohmann::json& value) const {
    engine::Log::Warning("Data asset \"" + asset_ + "\": bad value of '" + std::string(field) +
                         "': " + engine::JsonExcerpt(value, 80) + "; the default is kept");
}

}  // namespace MetaWorld
