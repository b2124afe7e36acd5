#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/backed_up_file.h"

namespace engine {

// Key-value preferences of ints, floats and strings, kept in one JSON file of the data folder, which
// is written as the save game is: whole through "preferences.json.new", the file it replaces kept as
// "preferences.json.bak" (BackedUpFile). Changes stay in memory until Save (the world also saves at
// quit).
//
// A damaged file (not JSON, not an object, nested too deeply, not a regular file) is moved aside with
// one error line and the backup is read instead; the store starts empty only when neither reads.
//
// A key holds one type at a time. Read as another type, its value is converted where that is exact
// (45.0 or "45" read as the int 45, 7 read as the float 7 or the string "7") and kept so. A value that
// does not convert exactly is dropped with one warning: the key then holds the backup's value for it
// when that one converts, and is missing otherwise, so a default never gets written back in place of
// a good value.
class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "preferences.json";

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Reads the file (see above).
    explicit PreferenceStore(std::filesystem::path file);

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    // The value as that type, or empty when the key is missing or its value does not convert (then
    // dropped as above).
    [[nodiscard]] std::optional<int> FindInt(std::string_view key) const;
    [[nodiscard]] std::optional<float> FindFloat(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> FindString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    // A non-finite value cannot be stored; it is refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (see above). False (logged) when it could not be written; the old file stays.
    // A file that already holds exactly these contents is left as it is: the game saves its
    // preferences often (and at every quit), mostly unchanged, and each write costs four syncs.
    [[nodiscard]] bool Save();

    [[nodiscard]] const std::filesystem::path& file() const { return file_.file(); }

    // The values of a preferences file's text, or empty with the reason in `error` when the text is
    // not a JSON object nested within the limit. Entries the store cannot hold (null, arrays, objects,
    // numbers past what an int or a float holds) are left out with a warning naming `file`; true and
    // false become 1 and 0.
    [[nodiscard]] static std::optional<Values> Parse(std::string_view text, const std::filesystem::path& file,
                                                     std::string* error);

  private:
    template <class T>
    [[nodiscard]] std::optional<T> Find(std::string_view key) const;
    // The backup's values, read once when a value is first dropped.
    [[nodiscard]] const Values& BackupValues() const;

    BackedUpFile file_;
    mutable Values values_;  // mutable: a read that converts or drops a value mends the store
    mutable std::optional<Values> backup_;
    std::optional<std::string> onDisk_;  // the file's text as last read or written by this store
};

}  // namespace engine
