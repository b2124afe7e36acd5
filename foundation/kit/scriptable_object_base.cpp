/*
 * Stores an asset's fields as JSON text inside one binary string record and reads them back.
 * Saving runs ToJson, wraps the text and replaces the file atomically; loading reads the bytes,
 * lets ParseFile unwrap and check them, and only then calls FromJson. Both directions build the
 * path from the asset's name, so a save and a load in one folder meet at the same file.
 */
#include "foundation/kit/scriptable_object_base.h"

#include <span>
#include <system_error>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/serial/json_text.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/damaged_file.h"

namespace Kestrin {

std::string ScriptableObjectBase::FilePath(std::string_view folder, std::string_view assetName) {
    std::string path(folder);
    path += "/Main_";
    path += assetName;
    path += ".pso";
    return path;
}

bool ScriptableObjectBase::Save() const {
    return SaveTo(engine::Application::persistentDataPath());
}

bool ScriptableObjectBase::SaveTo(std::string_view folder) const {
    const std::vector<std::uint8_t> bytes = engine::nrbf::WriteString(ToJson().dump());
    return engine::WriteFileAtomically(
        FilePath(folder, name_), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

ScriptableObjectBase::LoadResult ScriptableObjectBase::LoadFrom(std::string_view folder) {
    const std::filesystem::path file = FilePath(folder, name_);
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        Generate();
        return LoadResult::Missing;
    }
    // Carries the reason from whichever step fails, reading or parsing, into the message about the
    // damaged file.
    std::string problem;
    const std::optional<std::string> bytes = engine::ReadFile(file, &problem);
    if (bytes) {
        if (const std::optional<nlohmann::json> json = ParseFile(*bytes, &problem)) {
            FromJson(*json);
            return LoadResult::Loaded;
        }
    }
    (void)engine::MoveDamagedFileAside(file, "The data asset file", "it cannot be read: " + problem);
    return LoadResult::Damaged;
}

std::optional<nlohmann::json> ScriptableObjectBase::ParseFile(std::string_view bytes, std::string* problem) {
    auto fail = [&](std::string reason) -> std::optional<nlohmann::json> {
        if (problem != nullptr) {
            *problem = std::move(reason);
        }
        return std::nullopt;
    };
    std::string text;
    try {
        text = engine::nrbf::ReadLeadingString(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const engine::nrbf::FormatError& e) {
        // A format error ends here as an empty result, so callers meet one kind of failure whether
        // the record or its JSON is bad.
        return fail(e.what());
    }
    std::optional<nlohmann::json> json = engine::ParseJson(text, problem);
    // Valid JSON is not enough: text such as [1, 2] parses, but fields are looked up by key, so
    // anything other than an object is refused.
    if (json && !json->is_object()) {
        return fail("its JSON is not an object");
    }
    return json;
}

// Called after a conversion that threw before its assignment, so ToJson still yields the value
// that was kept.
void ScriptableObjectBase::BadField(const char* key, const nlohmann::json& value) const {
    engine::Log::Warning("Data asset " + name_ + ": field " + key + " has the unusable value " +
                         engine::JsonExcerpt(value) + "; kept " +
                         engine::JsonExcerpt(ToJson().value(key, nlohmann::ordered_json())));
}

}  // namespace Kestrin
