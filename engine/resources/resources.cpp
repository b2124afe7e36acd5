/*
 * Loads JSON assets by name from a data folder and builds objects from named templates. The static
 * calls on Resources work on the store of the running world, where the templates and the data root
 * are kept. FindDataRoot chooses a folder by trying several places in order.
 */
#include "engine/resources/resources.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/serial/json_text.h"
#include "engine/storage/atomic_file.h"

namespace engine {

bool Resources::IsAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes the path's length so that a trailing slash is caught: for "maps/" the
    // second turn starts at 5 and finds an empty part. After a last part with no slash, start is
    // one past the length and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

namespace {

std::filesystem::path ExecutableFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) {
        return {};
    }
    // readlink writes no terminating zero, so the length comes from its result.
    return std::filesystem::path(std::string(buffer.data(), static_cast<size_t>(n))).parent_path();
}

}  // namespace

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<nlohmann::json> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    // Checked before the file path is built, since a ".." part could lead out of the data root.
    // The name carries no extension: "maps/town" reads maps/town.json.
    if (!IsAssetPath(path)) {
        return fail("not a data asset path: '" + std::string(path) + "'");
    }
    const std::filesystem::path file =
        World::Current().resources().dataRoot() / (std::string(path) + ".json");
    std::string readError;
    const auto text = ReadFile(file, &readError);
    if (!text) {
        return fail("cannot read " + file.string() + ": " + readError);
    }
    std::string parseError;
    std::optional<nlohmann::json> json = ParseJson(*text, &parseError);
    if (!json) {
        return fail("bad JSON in " + file.string() + ": " + parseError);
    }
    return json;
}

std::filesystem::path Resources::DataRoot() {
    return World::Current().resources().dataRoot();
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
    World::Current().resources().RegisterTemplate(std::move(name), std::move(builder));
}

bool Resources::HasTemplate(std::string_view name) {
    return World::Current().resources().FindTemplate(name) != nullptr;
}

Ref<GameObject> Resources::Instantiate(std::string_view name, GameObject* parent) {
    World& world = World::Current();
    const TemplateBuilder* builder = world.resources().FindTemplate(name);
    if (builder == nullptr) {
        return nullptr;
    }
    GameObject* root = GameObject::Create(name, parent);
    try {
        (*builder)(*root);
    } catch (const std::exception& e) {
        Log::Error("Template '" + std::string(name) + "' failed to build: " + e.what());
        // The half-built object is discarded, so the caller gets either a finished object or null.
        Destroy(root);
        return nullptr;
    }
    // Comes after the builder, so the new objects are complete by then.
    world.AwakeNewObjects();
    return root;
}

std::filesystem::path Resources::FindDataRoot() {
    std::error_code ec;
    // A set, non-empty variable wins over the other places and is used without checking that the
    // folder exists.
    if (const char* env = std::getenv("HAYLOFT_DATA"); env != nullptr && env[0] != '\0') {
        return env;
    }
    if (const auto exe = ExecutableFolder(); !exe.empty()) {
        // Goes up one folder from the executable's own: from /usr/local/bin to
        // /usr/local/share/hayloft/data.
        const auto installed = exe.parent_path() / "share" / "hayloft" / "data";
        // With the error code argument a failed lookup gives false instead of throwing, and the
        // search moves on.
        if (std::filesystem::is_directory(installed, ec)) {
            return installed;
        }
    }
#ifdef HAYLOFT_SOURCE_DATA_DIR
    if (std::filesystem::is_directory(HAYLOFT_SOURCE_DATA_DIR, ec)) {
        return HAYLOFT_SOURCE_DATA_DIR;
    }
#endif
    // The last resort is relative to the working directory.
    return std::filesystem::path("data");
}

void ResourceStore::RegisterTemplate(std::string name, TemplateBuilder builder) {
    // emplace keeps an existing entry, so a second builder under the same name would be dropped,
    // not put in place of the first.
    HAYLOFT_ASSERT(templates_.find(name) == templates_.end(), "a template name is registered twice");
    templates_.emplace(std::move(name), std::move(builder));
}

const TemplateBuilder* ResourceStore::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
