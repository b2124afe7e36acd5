/*
 * Turns the chest asset into a list of chests and finds a chest by its id. Load fetches the JSON
 * and refuses anything that is not an object, FromJson walks the rows under "chests", and
 * ReadReward fills the six cards of a row. A bad card only empties its own slot, while a row
 * without a readable id drops the whole chest.
 */
#include "farm_map/puzzle_handoff/settings_chests.h"

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "farm_map/data/asset_reader.h"

namespace Chests {
namespace {

// One card of the asset; an empty slot when it is missing or bad.
RewardInfo ReadReward(const MetaWorld::AssetReader& reader, const nlohmann::json& chest, const char* key) {
    RewardInfo empty(0);
    // Set outright: the one-argument constructor gives the kind whose value is zero, and the
    // member's own default is a fruit tree.
    empty.award = MetaWorld::ObjectType::None;
    const auto found = chest.find(key);
    if (found == chest.end() || !found->is_object()) {
        return empty;
    }
    RewardInfo reward;
    const nlohmann::json& row = *found;
    // The reads stop at the first failure, and `empty` is returned instead of the half-filled
    // `reward`.
    if (!reader.Read(row, "id", reward.id) ||
        !reader.ReadKind(row, reward.award, reward.sort, reward.level) ||
        !reader.Read(row, "price", reward.price) || !reader.Read(row, "icon", reward.icon)) {
        return empty;
    }
    // A negative price would pay the player for the card.
    if (reward.price < 0) {
        reader.Warn("price", row["price"]);
        return empty;
    }
    return reward;
}

}  // namespace

ChestInfo::ChestInfo(int chestId)
    : id(chestId),
      award1id(1, 1, 0),
      award2id(2, 1, 0),
      award3id(3, 1, 0),
      award4id(4, 1, 0),
      award5id(5, 1, 0),
      award6id(6, 1, 0) {}

// The pointer leads into `chests`, so it is good only until that vector changes or the settings go
// away.
const ChestInfo* SettingsChests::GetChestInfo(int id) const {
    for (const ChestInfo& chest : chests) {
        if (chest.id == id) {
            return &chest;
        }
    }
    return nullptr;
}

SettingsChests SettingsChests::FromJson(const nlohmann::json& asset) {
    const MetaWorld::AssetReader reader(AssetName);
    SettingsChests settings;
    for (const nlohmann::json& row : reader.Rows(asset, "chests")) {
        ChestInfo chest;
        if (!row.is_object() || !reader.Read(row, "id", chest.id)) {
            continue;
        }
        chest.award1id = ReadReward(reader, row, "award1id");
        chest.award2id = ReadReward(reader, row, "award2id");
        chest.award3id = ReadReward(reader, row, "award3id");
        chest.award4id = ReadReward(reader, row, "award4id");
        chest.award5id = ReadReward(reader, row, "award5id");
        chest.award6id = ReadReward(reader, row, "award6id");
        settings.chests.push_back(std::move(chest));
    }
    return settings;
}

std::optional<SettingsChests> SettingsChests::Load() {
    std::string error;
    const auto json = engine::Resources::LoadJson(AssetName, &error);
    if (!json || !json->is_object()) {
        // `error` stays empty when the asset was parsed but holds, say, an array, hence the
        // fallback text.
        engine::Log::Error("The chests \"" + std::string(AssetName) +
                           "\" could not be read: " + (error.empty() ? "no JSON object" : error));
        return std::nullopt;
    }
    return FromJson(*json);
}

}  // namespace Chests
