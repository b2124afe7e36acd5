#include "engine/storage/preference_store.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

// The shortest decimal that reads back as the same float, so the file says 0.1 and not
// 0.100000001490116.
double ShortestDecimal(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        return;
    }
    std::string error;
    const auto text = ReadFile(file_, &error);
    if (!text) {
        // Kept aside like a damaged file, so that the next save cannot overwrite what is in it.
        MoveDamagedFileAside("it cannot be read: " + error);
        return;
    }
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        MoveDamagedFileAside("it is not valid JSON");
        return;
    }
    if (!root.is_object()) {
        MoveDamagedFileAside("it does not hold a JSON object");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            values_.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            values_.emplace(key, static_cast<float>(value.get<double>()));
        } else if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("Preferences " + file_.string() + ": dropped key '" + key +
                         "' with unusable value " + value.dump());
        }
    }
}

void PreferenceStore::MoveDamagedFileAside(const std::string& reason) {
    std::error_code ec;
    std::filesystem::path aside = file_;
    aside += ".damaged";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Error("Preferences " + file_.string() + " are damaged (" + reason +
                   ") and could not be moved aside: " + ec.message() + "; starting with defaults");
        return;
    }
    Log::Error("Preferences " + file_.string() + " are damaged (" + reason + "); moved to " + aside.string() +
               "; starting with defaults");
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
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
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root[key] = ShortestDecimal(*f);
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    return WriteFileAtomically(file_, root.dump(2) + "\n");
}

}  // namespace engine
