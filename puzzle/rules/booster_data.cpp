/*
 * Loads the booster table from a JSON asset once per world and answers lookups from it. Read first
 * creates a default entry for each booster in kOrder, then fills in those whose rows pass the
 * checks, so the list keeps its full length even when the asset cannot be read. Of and UnlockedAt
 * go through All, which loads on first use.
 */
#include "puzzle/rules/booster_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace InGame {
namespace {

using nlohmann::json;

constexpr const char* kAsset = "Puzzle/Boosters";
// The order has to follow the enum values from 1 upwards, because Read and Of use a booster's
// value minus 1 as its index in the list.
constexpr Boosters kOrder[] = {Boosters::TowTruck, Boosters::MonsterTruck, Boosters::Combine, Boosters::Four};

std::vector<BoosterEntry> Read() {
    std::vector<BoosterEntry> entries;
    for (const Boosters booster : kOrder) {
        entries.push_back({booster, {}, 0});
    }
    std::string reason;
    const std::optional<json> root = engine::Resources::LoadJson(kAsset, &reason);
    if (!root || !root->is_object()) {
        engine::Log::Warning(std::string(kAsset) + " cannot be read (" + reason +
                             "); the boosters keep their defaults and no level unlocks them");
        return entries;
    }
    for (const json& row : root->value("boosters", json::array())) {
        const auto name = row.is_object() && row.value("booster", json()).is_string()
                              ? MetaWorld::Services::ParseBoosters(row["booster"].get<std::string>())
                              : std::nullopt;
        // A missing key passes, since the reads below supply a default for it.
        const auto isInt = [&row](const char* key) {
            return !row.contains(key) || row[key].is_number_integer();
        };
        const auto isText = [&row](const char* key) { return !row.contains(key) || row[key].is_string(); };
        // The order of the tests matters: value() throws when the row is not an object or a field
        // has another type, so the range tests on count and price come after the name and type
        // tests.
        if (!name || *name == Boosters::None || !isInt("count") || !isInt("price") || !isInt("unlockLevel") ||
            !isText("ico") || !isText("title") || !isText("description") || row.value("count", 3) < 1 ||
            row.value("price", 90) < 0) {
            engine::Log::Warning(std::string(kAsset) + ": booster row " + row.dump() +
                                 " is unusable; dropped");
            continue;
        }
        // When two rows name the same booster the later one wins outright: keys it lacks take the
        // defaults, not the earlier row's values.
        BoosterEntry& entry = entries[static_cast<std::size_t>(*name) - 1];
        entry.settings.ico = row.value("ico", "");
        entry.settings.count = row.value("count", 3);
        entry.settings.price = row.value("price", 90);
        entry.settings.title = row.value("title", "");
        entry.settings.description = row.value("description", "");
        entry.unlockLevel = row.value("unlockLevel", 0);
    }
    return entries;
}

engine::PerWorld<std::optional<std::vector<BoosterEntry>>> g_entries;

}  // namespace

const std::vector<BoosterEntry>& BoosterData::All() {
    if (!g_entries->has_value()) {
        *g_entries = Read();
    }
    return **g_entries;
}

const BoosterEntry& BoosterData::Of(Boosters booster) {
    const std::vector<BoosterEntry>& all = All();
    const auto index = static_cast<std::size_t>(booster);
    // Boosters::None has index 0 and, like a value beyond the list, gets the first entry, so the
    // reference is valid for any input.
    return index >= 1 && index <= all.size() ? all[index - 1] : all.front();
}

std::optional<Boosters> BoosterData::UnlockedAt(int level) {
    for (const BoosterEntry& entry : All()) {
        // An unlockLevel of 0 means that no level unlocks the booster, so asking for level 0 finds
        // nothing. If two boosters share a level, the first in kOrder is returned.
        if (entry.unlockLevel > 0 && entry.unlockLevel == level) {
            return entry.booster;
        }
    }
    return std::nullopt;
}

std::string BoosterData::StockKey(Boosters booster) {
    return "Booster_" + std::string(MetaWorld::Services::ToString(booster));
}

std::string BoosterData::OpenKey(Boosters booster) {
    return "isOpenBooster_" + std::string(MetaWorld::Services::ToString(booster));
}

}  // namespace InGame
