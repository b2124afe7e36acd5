#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serial/json_record.h"
#include "foundation/kit/scriptable_object_base.h"

namespace Dogshouses {

// The sleep of one dog-house level above the first.
struct DogshouseLevel {
    DogshouseLevel() = default;
    // A new row: level id + 2, named "Level_" and the level, no sleep yet.
    explicit DogshouseLevel(int rowId) : id(rowId), level(rowId + 2), name("Level_" + std::to_string(rowId + 2)) {}

    int id = 0;
    int level = 2;
    std::string name = "Level_2";
    int value = 0;  // s of sleep
};
HAYLOFT_JSON_RECORD(DogshouseLevel, id, level, name, value)

// How long the dogs sleep: the time of the highest dog-house level on the map.
struct Dogshouse {
    static constexpr int DefaultTime = 100;  // s

    // level 1 (or below): defaultTime; another level: its row's value; a level without a row takes
    // the nearest lower row's, else defaultTime (logged). maxLevel becomes the level.
    void Change(int level);
    void Clear();
    void AddLevel();
    // The first row of that level, or null. Valid until the rows change.
    [[nodiscard]] const DogshouseLevel* GetLevel(int level) const;

    int defaultTime = DefaultTime;  // s of sleep for level 1
    int currentTime = DefaultTime;  // s of the countdown in force
    int maxLevel = 1;               // the house level that chose currentTime
    std::vector<DogshouseLevel> levels;
};
HAYLOFT_JSON_RECORD(Dogshouse, defaultTime, currentTime, maxLevel, levels)

// The dog houses' persisted data asset, "Main_DogshousesDatabase.pso", reached through the data-asset
// store (PersistableSO::Instance()->dogshousesDatabase); its editor data is the resource
// "Databases/DogshousesDatabase".
class DogshousesDatabase final : public Kestrin::ScriptableObjectBase {
  public:
    static constexpr const char* AssetName = "DogshousesDatabase";

    DogshousesDatabase() : ScriptableObjectBase(AssetName) {}

    // The database with its editor data; the defaults, logged, when the resource is missing.
    [[nodiscard]] static std::unique_ptr<DogshousesDatabase> LoadAsset();

    // Raises the sleep's level to `level` when it is higher, then saves.
    void Check(int level);
    // Back to level 1, then saves.
    void Clear();

    Dogshouse dogshouse;

  protected:
    [[nodiscard]] nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::json& json) override;
};

}  // namespace Dogshouses
