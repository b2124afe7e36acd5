#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "farm_map/save/object_type.h"

namespace Chests {

struct RewardInfo;

// One item of a stored chest.
struct ChestItem {
    MetaWorld::ObjectType type = MetaWorld::ObjectType::None;
    MetaWorld::ObjectSort sort = MetaWorld::ObjectSort::None;
    int level = 0;
    // The coins or crystals of a residue entry, when its record carries them (older records do not).
    std::optional<int> amount;
};

// The chests a won level gives the farm, kept in the preferences until the farm has placed them:
// "List_Chests" lists the pending record keys joined by ";" in order of creation (absent when none is
// pending); each record "Chest_" + the local date and time + " " + a new id holds one chest's items,
// entries joined by ";", each `Type(Sort,level)` by member names, a residue `Type(Sort,level,amount)`.
// The id keeps two chests of one second apart and names the chest on the map, so that a farm which
// saved a placed chest but not the record's removal does not place it twice.
//
// Nothing here saves the preferences: the caller saves them once with what goes along (the spend of
// the cards' crystals, the map that now holds the chest).
class ChestsDatabase {
  public:
    static constexpr const char* ListKey = "List_Chests";
    static constexpr const char* KeyPrefix = "Chest_";

    // --- Writing (the reward screen)
    // One record holding the rewards in list order; its key, or nothing when it could not be stored.
    [[nodiscard]] static std::optional<std::string> CreateChest(std::span<const RewardInfo> rewardInfos);
    // Lists `name` and stores `value` under it; false, with nothing written, when `name` is already
    // listed or stored.
    [[nodiscard]] static bool CreateInPlayerPrefs(const std::string& name, const std::string& value);

    // --- Removing (the farm, once a chest is placed; the progress reset)
    // Drops `name` from the list and deletes its record; the list goes when it empties.
    static void RemoveChests(const std::string& name);
    static void RemoveAllChests();

    // --- Reading
    [[nodiscard]] static std::vector<std::string> GetListChests();
    // The record's items in order. A malformed entry (missing parts, a name the game lacks, a level
    // or amount that is no number) is skipped with a warning; a listed key without a record is empty.
    [[nodiscard]] static std::vector<ChestItem> ReadChest(const std::string& name);
    // The chest's id in a key CreateChest made; empty for an older key without one.
    [[nodiscard]] static std::string IdOf(const std::string& name);
    // One entry as stored.
    [[nodiscard]] static std::string EntryText(const RewardInfo& reward);
};

}  // namespace Chests
