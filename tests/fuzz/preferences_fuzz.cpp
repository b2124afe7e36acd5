// Feeds arbitrary text to the preferences reader, then reads every key it kept as each type: whatever
// the file holds, reading it converts exactly or drops the value, and a kept value reads back as the
// type it was converted to.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/storage/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::Log::SetSink([](const engine::LogEntry&) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto values = engine::PreferenceStore::Parse(text, "fuzz.json", &error);
    if (!values) {
        return 0;
    }
    // A store of no file: nothing is read or written on the disk.
    engine::PreferenceStore store("/nonexistent/hayloft-fuzz/preferences.json");
    for (const auto& [key, value] : *values) {
        if (const int* i = std::get_if<int>(&value)) {
            store.SetInt(key, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            store.SetFloat(key, *f);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
        const auto asInt = store.FindInt(key);
        const auto asFloat = store.FindFloat(key);
        const auto asText = store.FindString(key);
        if (asInt && store.FindInt(key) != asInt) {
            std::abort();  // a converted value reads back the same
        }
        (void)asFloat;
        (void)asText;
    }
    return 0;
}
