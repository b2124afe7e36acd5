#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Key-value preferences of ints, floats and strings, kept in one JSON file of the data folder.
// A key holds one type at a time; reading it as another type gives the default.
// Changes stay in memory until Save (the world also saves at quit).
class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "preferences.json";

    // Reads the file. A damaged file is moved aside under a new name (never over an older one),
    // an error is logged, and the store starts empty.
    explicit PreferenceStore(std::filesystem::path file);

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    // A non-finite value cannot be stored; it is refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically. False (logged) when it could not be written; the old file stays.
    [[nodiscard]] bool Save();

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    [[nodiscard]] T Get(std::string_view key, const T& defaultValue) const {
        auto it = values_.find(key);
        const T* value = it != values_.end() ? std::get_if<T>(&it->second) : nullptr;
        return value != nullptr ? *value : defaultValue;
    }
    void Load();
    void MoveDamagedFileAside(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
