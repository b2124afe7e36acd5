// Feeds arbitrary text to the preferences reader, then reads every key it kept as each type: whatever
// the file holds, reading it converts exactly or drops the value, and a kept value reads back as the
// type it was converted to.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/storage/preference_store.h"

namespace {

// A value read as a type either reads back the same at once or was dropped (this store has no backup
// to fall back on).
template <class Find>
void ReadsBackTheSame(const engine::PreferenceStore& store, const std::string& key, Find find) {
    const auto first = find();
    if (first ? find() != first : store.HasKey(key)) {
        std::abort();
    }
}

}  // namespace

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
    for (const auto& [name, value] : *values) {
        const std::string& key = name;  // lambdas cannot capture a structured binding
        if (const int* i = std::get_if<int>(&value)) {
            store.SetInt(key, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            store.SetFloat(key, *f);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
        // Each read is checked on its own: a read as another type that cannot convert exactly drops the
        // value, so an earlier read's answer may rightly be gone by the next one.
        ReadsBackTheSame(store, key, [&] { return store.FindInt(key); });
        ReadsBackTheSame(store, key, [&] { return store.FindFloat(key); });
        ReadsBackTheSame(store, key, [&] { return store.FindString(key); });
    }
    return 0;
}
