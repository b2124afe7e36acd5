#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Kestrin {

// Base of the data assets that keep player state: each is stored as its JSON text inside a small
// binary file "Main_<name>.pso" in the persistent data folder.
class ScriptableObjectBase {
  public:
    enum class LoadResult { Loaded, Missing, Damaged };

    explicit ScriptableObjectBase(std::string name) : name_(std::move(name)) {}
    virtual ~ScriptableObjectBase() = default;
    ScriptableObjectBase(const ScriptableObjectBase&) = delete;
    ScriptableObjectBase& operator=(const ScriptableObjectBase&) = delete;

    // The asset's name, which fixes its file name.
    [[nodiscard]] const std::string& name() const { return name_; }

    // Writes this asset's file in the persistent data folder, asked anew at every save. False when
    // the file could not be written (logged); the old file is then untouched.
    [[nodiscard]] bool Save() const;
    // Fills defaults when the asset has no file. Empty: an asset without a file keeps the values it
    // was built with.
    virtual void Generate() {}

    // The file of an asset in a folder: the folder, "/Main_", the name and ".pso".
    [[nodiscard]] static std::string FilePath(std::string_view folder, std::string_view assetName);
    [[nodiscard]] bool SaveTo(std::string_view folder) const;
    // Overwrites the fields its file mentions; without a file the asset is left as it is. A file that
    // cannot be read is logged and moved aside, never overwritten, and the asset keeps its values.
    [[nodiscard]] LoadResult LoadFrom(std::string_view folder);
    // The JSON object a data-asset file's bytes hold, or empty with the reason in `problem`: a file
    // that is not one string record, or whose text is no JSON object nested within the limit.
    [[nodiscard]] static std::optional<nlohmann::json> ParseFile(std::string_view bytes,
                                                                 std::string* problem);

  protected:
    friend class Utils;  // GetAsset2 fills a new asset from its resource

    // The asset's fields as the engine's JSON of plain records, in declaration order.
    [[nodiscard]] virtual nlohmann::ordered_json ToJson() const = 0;
    // Sets each field the JSON mentions (with ReadField); the others keep their values.
    virtual void FromJson(const nlohmann::json& json) = 0;

    // Sets `field` from json[key] when present. A value of the wrong type is dropped with one warning
    // naming the asset, the field and the value.
    template <class T>
    void ReadField(const nlohmann::json& json, const char* key, T& field) const {
        const auto found = json.find(key);
        if (found == json.end()) {
            return;
        }
        try {
            field = found->template get<T>();
        } catch (const nlohmann::json::exception&) {
            BadField(key, *found);
        }
    }

  private:
    void BadField(const char* key, const nlohmann::json& value) const;

    std::string name_;
};

}  // namespace Kestrin
