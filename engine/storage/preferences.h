#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's settings and small records that outlive a run, by key. Reads and writes the current
// world's store (see PreferenceStore): changes stay in memory until Save, or the world's quit,
// writes the file. Keys are the game's own texts and part of the file format.
class Preferences {
  public:
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    // The value as an int, or empty when the key is missing or holds no whole number (PreferenceStore).
    [[nodiscard]] static std::optional<int> FindInt(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the preferences file now. False (logged) when it could not be written.
    [[nodiscard]] static bool Save();
};

}  // namespace engine
