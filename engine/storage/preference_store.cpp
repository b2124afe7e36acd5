/*
 * Keeps typed preferences in a map in memory, filled from a JSON file at construction and written
 * back by Save. The Get calls go through the Find calls to the Find template, which converts a
 * value to the type asked for, or drops it and turns to the backup. Such reads can change
 * `values_` and `backup_` although they are const, and nothing here locks, so threads sharing a
 * store must take turns even for reading. Save compares its text with `onDisk_` to skip writes
 * that would change nothing.
 */
#include "engine/storage/preference_store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "engine/platform/log.h"
#include "engine/serial/json_text.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

using Value = PreferenceStore::Value;

// to_chars writes no ending zero, so the length comes from result.ptr.
std::string ShortestText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The shortest decimal that reads back as the same float, so the file says 0.1 and not
// 0.100000001490116.
double ShortestDecimal(float value) {
    // Widening 0.1f directly would carry its rounding error into the double; going through the
    // text "0.1" gives the double nearest to 0.1.
    return std::strtod(ShortestText(value).c_str(), nullptr);
}

template <class Number>
std::optional<Number> Spelled(const std::string& text) {
    Number number{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "45" gives 45, while "45px", " 45" and an empty text are
    // refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also accepts "inf" and "nan", which the store does not hold.
        if (!std::isfinite(number)) {
            return std::nullopt;
        }
    }
    return number;
}

// The value as T where the conversion loses nothing.
template <class T>
std::optional<T> Exactly(const Value& value) {
    if (const T* same = std::get_if<T>(&value)) {
        return *same;
    }
    const int* i = std::get_if<int>(&value);
    const float* f = std::get_if<float>(&value);
    const std::string* s = std::get_if<std::string>(&value);
    if constexpr (std::is_same_v<T, int>) {
        // The upper bound is exclusive because the largest int, 2147483647, has no float of its
        // own and 2147483648 is already too large. NaN fails the trunc comparison and infinity
        // fails the range, so the cast below is always defined.
        if (f != nullptr && std::trunc(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f) {
            return static_cast<int>(*f);
        }
        if (s != nullptr) {
            return Spelled<int>(*s);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        // Compared as doubles, which hold each int exactly. 16777217 becomes the float 16777216
        // and is refused, while 16777216 passes.
        if (i != nullptr && static_cast<double>(static_cast<float>(*i)) == static_cast<double>(*i)) {
            return static_cast<float>(*i);
        }
        if (s != nullptr) {
            return Spelled<float>(*s);
        }
    } else {
        // Both number types have a text form, so a read as a string never drops a value.
        if (i != nullptr) {
            return std::to_string(*i);
        }
        if (f != nullptr) {
            return ShortestText(*f);
        }
    }
    return std::nullopt;
}

std::string TextOf(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        return ShortestText(*f);
    }
    return JsonExcerpt(nlohmann::json(std::get<std::string>(value)));
}

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, int>) {
        return "a whole number";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a number";
    } else {
        return "a text";
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file), "The preferences file") {
    // The check parses the candidate and keeps its values at once, so the accepted text is not
    // parsed a second time. A refused candidate leaves `values_` alone.
    const auto loaded = file_.Load([this](const std::filesystem::path& path, std::string_view bytes) {
        std::string error;
        std::optional<Values> values = Parse(bytes, path, &error);
        if (!values) {
            return std::optional<std::string>(error);
        }
        values_ = std::move(*values);
        return std::optional<std::string>();
    });
    if (!loaded) {
        values_.clear();
    } else if (loaded->path == file_.file()) {
        // Remembered only when the file itself was read. After a read from ".new" or ".bak" it
        // stays empty, so the next Save writes the file even with unchanged values.
        onDisk_ = loaded->bytes;
    }
}

std::optional<PreferenceStore::Values> PreferenceStore::Parse(std::string_view text,
                                                              const std::filesystem::path& file,
                                                              std::string* error) {
    std::optional<nlohmann::json> root = ParseJson(text, error);
    if (!root) {
        return std::nullopt;
    }
    if (!root->is_object()) {
        if (error != nullptr) {
            *error = "it does not hold a JSON object";
        }
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : root->items()) {
        // The last test is for unsigned numbers past the signed 64-bit range: 18446744073709551615
        // read as signed is -1 and would pass the first two. A whole number outside int, such as
        // 3000000000, is not tried as a float but dropped with the warning.
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max() &&
            !(value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max())) {
            values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>()))) {
            // A number such as 1e39 turns infinite as a float and falls through to the warning.
            values.emplace(key, static_cast<float>(value.get<double>()));
        } else if (value.is_boolean()) {
            values.emplace(key, value.get<bool>() ? 1 : 0);
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("Preferences " + file.string() + ": dropped key '" + Excerpt(key) +
                         "' with unusable value " + JsonExcerpt(value));
        }
    }
    return values;
}

const PreferenceStore::Values& PreferenceStore::BackupValues() const {
    if (!backup_) {
        // Set to an empty map before reading, so a backup that is missing or unusable is not read
        // again at each dropped value. Save resets it.
        backup_.emplace();
        std::string error;
        if (const auto text = ReadFile(file_.BackupFile(), &error)) {
            if (auto values = Parse(*text, file_.BackupFile(), &error)) {
                backup_ = std::move(*values);
            }
        }
    }
    return *backup_;
}

template <class T>
std::optional<T> PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    if (const std::optional<T> value = Exactly<T>(it->second)) {
        // With the string "45" stored, FindInt returns 45 and the key holds an int from here on,
        // which is also what Save then writes.
        it->second = *value;  // kept as its type from now on
        return value;
    }
    // Built before the erase below, which makes `it` invalid.
    std::string line = "Preference '" + Excerpt(it->first) + "' holds " + TextOf(it->second) + ", not " +
                       TypeName<T>() + ": dropped";
    values_.erase(it);
    const Values& backup = BackupValues();
    const auto saved = backup.find(key);
    std::optional<T> restored = saved == backup.end() ? std::nullopt : Exactly<T>(saved->second);
    if (restored) {
        line += "; the backup's " + TextOf(Value(*restored)) + " is used instead";
        // Stored already converted, so the next read of this type finds it directly and warns no
        // more.
        values_.insert_or_assign(std::string(key), *restored);
    }
    Log::Warning(line);
    return restored;
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    return Find<int>(key);
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
    return Find<float>(key);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    return Find<std::string>(key);
}

// The default is only returned, not stored, so the key stays missing and Save does not write it.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return FindFloat(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    return FindString(key).value_or(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; the library would write null, which Parse drops at the next
    // start.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '" + std::string(key) + "' not set: " + std::to_string(value) +
                     " cannot be stored");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }
}

void PreferenceStore::DeleteAll() {
    values_.clear();
}

bool PreferenceStore::Save() {
    nlohmann::json root = nlohmann::json::object();
    // The keys come in sorted order, so equal values give equal text whatever order they were set
    // in. The comparison with `onDisk_` relies on that.
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // A whole float is still written with a fraction, 45 as 45.0, so it reads back as a
            // float and not as an int.
            root[key] = ShortestDecimal(*f);
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    // Keys and texts set by the game may hold bytes that are not UTF-8; they are kept readable.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (onDisk_ == text) {
        // Equal text is not enough, since the file may have been deleted or cut since it was last
        // read or written; then it is written again.
        std::error_code error;
        if (std::filesystem::is_regular_file(file_.file(), error) &&
            std::filesystem::file_size(file_.file(), error) == text.size()) {
            return true;
        }
    }
    const bool saved = file_.Write(text);
    backup_.reset();  // the backup is now the file read at start, or the last one written
    if (saved) {
        onDisk_ = std::move(text);
    } else {
        // After a failed write it is not known which contents are in place, so the next Save must
        // not be skipped.
        onDisk_.reset();
    }
    return saved;
}

}  // namespace engine
