#include "foundation/kit/scriptable_object_base.h"

#include <span>
#include <system_error>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "engine/storage/atomic_file.h"
#include "foundation/kit/damaged_file.h"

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
    std::string problem;
    const std::optional<std::string> bytes = engine::ReadFile(file, &problem);
    if (bytes) {
        try {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
            const std::string text = engine::nrbf::ReadLeadingString(std::span(data, bytes->size()));
            const nlohmann::json json = nlohmann::json::parse(text);
            if (json.is_object()) {
                FromJson(json);
                return LoadResult::Loaded;
            }
            problem = "its JSON is not an object";
        } catch (const engine::nrbf::FormatError& e) {
            problem = e.what();
        } catch (const nlohmann::json::exception& e) {
            problem = e.what();
        }
    }
    engine::Log::Error("The data asset file " + file.string() + " cannot be read: " + problem);
    (void)MoveDamagedFileAside(file);
    return LoadResult::Damaged;
}

void ScriptableObjectBase::BadField(const char* key, const std::string& value) const {
    engine::Log::Warning("Data asset " + name_ + ": field " + key + " has the unusable value " + value +
                         "; kept " + ToJson().value(key, nlohmann::ordered_json()).dump());
}

}  // namespace Kestrin
