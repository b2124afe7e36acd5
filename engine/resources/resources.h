#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/resources/name_hash.h"

namespace engine {

class GameObject;

// Fills in a template's freshly made root object: its components, data and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Data assets and templates of the current world.
//
// Data assets are JSON files under the data root: LoadJson("Databases/ShopItemsDatabase") reads
// <root>/Databases/ShopItemsDatabase.json. Templates (object blueprints) are builder functions
// registered by name in one explicit list (scenes/), never by static initialisers.
// Failures are returned to the caller, who logs them in the game's words.
class Resources {
  public:
    // The parsed asset, or empty when it is missing, unreadable, not JSON or the path is unsafe
    // (absolute, "..", empty parts); the reason goes to `error` when given.
    [[nodiscard]] static std::optional<nlohmann::json> LoadJson(std::string_view path,
                                                                std::string* error = nullptr);
    [[nodiscard]] static std::filesystem::path DataRoot();
    // A relative path of plain parts: no root, no "." or "..", no empty parts, no backslashes.
    [[nodiscard]] static bool IsAssetPath(std::string_view path);

    // Registering a name twice is a programmer bug.
    static void RegisterTemplate(std::string name, TemplateBuilder builder);
    [[nodiscard]] static bool HasTemplate(std::string_view name);
    // A new object named after the template, under `parent` when given, built and then woken
    // (Awake and OnEnable have run when this returns, as for any prefab). Null for an unknown
    // name, or when the builder threw (logged; the partial object is destroyed).
    [[nodiscard]] static Ref<GameObject> Instantiate(std::string_view name, GameObject* parent = nullptr);

    // Where the data assets are: $HAYLOFT_DATA; else share/hayloft/data beside the executable's
    // folder (installed); else the source tree's data/ (a build tree); else ./data.
    [[nodiscard]] static std::filesystem::path FindDataRoot();
};

// The world's part: the data root and the registered templates.
class ResourceStore {
  public:
    explicit ResourceStore(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {}

    [[nodiscard]] const std::filesystem::path& dataRoot() const { return dataRoot_; }
    void SetDataRoot(std::filesystem::path root) { dataRoot_ = std::move(root); }
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    [[nodiscard]] const TemplateBuilder* FindTemplate(std::string_view name) const;

  private:
    std::filesystem::path dataRoot_;
    // Searched for every object made from a template: hashed, not ordered.
    std::unordered_map<std::string, TemplateBuilder, NameHash, std::equal_to<>> templates_;
};

}  // namespace engine
