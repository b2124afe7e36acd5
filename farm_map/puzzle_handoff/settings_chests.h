#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "farm_map/save/object_type.h"

namespace Chests {

// One reward card of a chest: what it gives and what it costs. A card whose award is None is an empty
// slot (the reward screen hides it).
struct RewardInfo {
    RewardInfo() = default;
    // A fruit tree of that level.
    RewardInfo(int rewardId, int rewardLevel, int rewardPrice)
        : id(rewardId), level(rewardLevel), price(rewardPrice) {}
    explicit RewardInfo(int rewardId)
        : id(rewardId), award(MetaWorld::ObjectType{}), sort(MetaWorld::ObjectSort{}) {}
    RewardInfo(int rewardId, MetaWorld::ObjectType rewardAward, MetaWorld::ObjectSort rewardSort,
               int rewardLevel, int rewardPrice)
        : id(rewardId), award(rewardAward), sort(rewardSort), level(rewardLevel), price(rewardPrice) {}

    int id = 0;
    MetaWorld::ObjectType award = MetaWorld::ObjectType::FruitTree;
    MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None;
    int level = 1;
    int price = 0;     // crystals; 0 = free
    std::string icon;  // sprite of the card's picture
    // Residue cards only: the coins or crystals it carries to the farm (what did not fit the store).
    int amount = 0;
};

// A chest of six reward cards.
struct ChestInfo {
    ChestInfo() = default;
    // Six fruit trees of level 1 at no cost, ids 1 to 6.
    explicit ChestInfo(int chestId);

    [[nodiscard]] std::array<const RewardInfo*, 6> Awards() const {
        return {&award1id, &award2id, &award3id, &award4id, &award5id, &award6id};
    }

    int id = -1;
    RewardInfo award1id, award2id, award3id, award4id, award5id, award6id;
};

// The chests a won level may give, by id ("Databases/SettingsChests" in data/).
class SettingsChests {
  public:
    static constexpr const char* AssetName = "Databases/SettingsChests";

    // The first chest with that id, or null.
    [[nodiscard]] const ChestInfo* GetChestInfo(int id) const;

    // The asset read from data/; nothing, with the reason logged, when it cannot be read. A card of
    // a negative price, or of a kind or sort the game lacks, is dropped (an empty slot) with a warning.
    [[nodiscard]] static std::optional<SettingsChests> Load();
    [[nodiscard]] static SettingsChests FromJson(const nlohmann::json& asset);

    std::vector<ChestInfo> chests;
};

}  // namespace Chests
