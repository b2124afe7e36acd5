/*
 * Passes each preference call on to the store of the current world and keeps no state of its own,
 * so the rules for conversion, dropped values and saving are the store's.
 */
#include "engine/storage/preferences.h"

#include "engine/core/world.h"
#include "engine/storage/preference_store.h"

namespace engine {
namespace {
// Looked up anew at each call, so no reference is kept from one world to the next. A current world
// is needed before any call here.
PreferenceStore& Store() {
    return World::Current().preferences();
}
}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
// Unlike GetInt, this tells a missing key from one that holds the default.
std::optional<int> Preferences::FindInt(std::string_view key) {
    return Store().FindInt(key);
}
void Preferences::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}
bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store().DeleteAll();
}
// The setters and deletes above change memory only; this call puts them in the file.
bool Preferences::Save() {
    return Store().Save();
}

}  // namespace engine
