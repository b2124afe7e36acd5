/*
 * Chooses how many seconds the dogs sleep from the highest dog-house level and keeps that choice
 * in a saved data asset. Check hands a higher level to Change, which looks up the level's row and
 * writes currentTime and maxLevel; Clear puts both back to level 1. LoadAsset yields a usable
 * object even when the resource is missing.
 */
#include "farm_actors/dog_houses/dogshouses_database.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "foundation/kit/utils.h"

namespace Dogshouses {

void Dogshouse::Change(int level) {
    maxLevel = level;
    if (level <= 1) {
        currentTime = defaultTime;
        return;
    }
    if (const DogshouseLevel* row = GetLevel(level)) {
        currentTime = row->value;
        return;
    }
    // Rows may have gaps and come in any order, so the whole list is scanned for the highest level
    // below the wanted one: with rows 2 and 4, level 3 takes row 2's value, while maxLevel stays
    // 3.
    const DogshouseLevel* lower = nullptr;
    for (const DogshouseLevel& row : levels) {
        if (row.level < level && (lower == nullptr || row.level > lower->level)) {
            lower = &row;
        }
    }
    currentTime = lower != nullptr ? lower->value : defaultTime;
    engine::Log::Warning("Data asset \"DogshousesDatabase\" has no sleep for dog-house level " +
                         std::to_string(level) + "; " + std::to_string(currentTime) + " s is used");
}

void Dogshouse::Clear() {
    currentTime = defaultTime;
    maxLevel = 1;
}

// The row count becomes the id, so with two rows present the new one gets id 2 and level 4.
void Dogshouse::AddLevel() {
    levels.emplace_back(static_cast<int>(levels.size()));
}

const DogshouseLevel* Dogshouse::GetLevel(int level) const {
    const auto found =
        std::find_if(levels.begin(), levels.end(), [level](const DogshouseLevel& row) { return row.level == level; });
    return found == levels.end() ? nullptr : &*found;
}

std::unique_ptr<DogshousesDatabase> DogshousesDatabase::LoadAsset() {
    if (auto database = Kestrin::Utils::GetAsset2<DogshousesDatabase>()) {
        return database;
    }
    engine::Log::Error("The data asset \"Databases/DogshousesDatabase\" is missing or not an object; "
                       "the dogs sleep 100 s in every house");
    return std::make_unique<DogshousesDatabase>();
}

// An equal or lower level leaves the sleep unchanged, but the asset is saved either way.
void DogshousesDatabase::Check(int level) {
    if (dogshouse.maxLevel < level) {
        dogshouse.Change(level);
    }
    (void)Save();
}

void DogshousesDatabase::Clear() {
    dogshouse.Clear();
    (void)Save();
}

nlohmann::ordered_json DogshousesDatabase::ToJson() const {
    nlohmann::ordered_json json;
    json["dogshouse"] = dogshouse;
    return json;
}

void DogshousesDatabase::FromJson(const nlohmann::json& json) {
    ReadField(json, "dogshouse", dogshouse);
    dogshouse.defaultTime = std::max(dogshouse.defaultTime, 0);
    dogshouse.currentTime = std::max(dogshouse.currentTime, 0);
}

}  // namespace Dogshouses
