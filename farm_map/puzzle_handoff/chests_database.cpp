/*
 * Turns a chest's rewards into one line of text and back, and keeps a list of record keys beside
 * the records. CreateChest builds the key and text and hands both to CreateInPlayerPrefs, which
 * refuses a known key; readers go from GetListChests to ReadChest and IdOf. List and record are
 * separate preference entries, so whatever adds or removes a chest has to change both. The list is
 * not cached: GetListChests parses it anew on each call.
 */
#include "farm_map/puzzle_handoff/chests_database.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/date_text.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "farm_map/puzzle_handoff/settings_chests.h"

namespace Chests {
namespace {

using MetaWorld::ObjectType;

// The parts of `text` between separators, empty parts dropped.
std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            if (!part.empty()) {
                parts.push_back(std::move(part));
            }
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is gathered.
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator after it. For an entry the closing bracket has already ended
    // the level, so nothing is left and no empty extra part appears.
    if (!part.empty()) {
        parts.push_back(std::move(part));
    }
    return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += ';';
        }
        text += part;
    }
    return text;
}

// The kinds whose entries are written with an amount as a fourth part.
bool IsResidue(ObjectType type) {
    return type == ObjectType::CoinResidue || type == ObjectType::WoodResidue ||
           type == ObjectType::CrystalResidue;
}

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" would give 12; requiring
    // the end of the text rejects it. Empty text and a number too large for int come back as
    // errors.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// A CoinResidue of sort None, level 1 and amount 250 becomes "CoinResidue(None,1,250)"; for other
// kinds the amount is left out. ReadChest splits on the same brackets and commas, so both must
// change together.
std::string ChestsDatabase::EntryText(const RewardInfo& reward) {
    std::string entry = MetaWorld::ToString(reward.award) + "(" + MetaWorld::ToString(reward.sort) + "," +
                        std::to_string(reward.level);
    if (IsResidue(reward.award)) {
        entry += ',';
        entry += std::to_string(reward.amount);
    }
    return entry + ")";
}

std::optional<std::string> ChestsDatabase::CreateChest(std::span<const RewardInfo> rewardInfos) {
    // The id has to stay last, after a space, because IdOf cuts the key at its last space.
    const std::string key = std::string(KeyPrefix) + engine::DateText::Format(engine::Time::Now()) + " " +
                            engine::Guid::NewGuid().ToString();
    std::string value = engine::Preferences::GetString(key);
    for (const RewardInfo& reward : rewardInfos) {
        if (!value.empty()) {
            value += ';';
        }
        value += EntryText(reward);
    }
    if (!CreateInPlayerPrefs(key, value)) {
        return std::nullopt;
    }
    return key;
}

bool ChestsDatabase::CreateInPlayerPrefs(const std::string& name, const std::string& value) {
    std::vector<std::string> list = GetListChests();
    // Either trace of the name is enough to refuse it, since a list entry and a record can exist
    // without each other. The test comes before both writes.
    if (engine::Preferences::HasKey(name) || std::find(list.begin(), list.end(), name) != list.end()) {
        engine::Log::Warning("The chest record \"" + name + "\" exists already; the new chest is not stored");
        return false;
    }
    list.push_back(name);
    engine::Preferences::SetString(ListKey, Joined(list));
    engine::Preferences::SetString(name, value);
    return true;
}

void ChestsDatabase::RemoveChests(const std::string& name) {
    std::vector<std::string> list = GetListChests();
    // Removes every copy of the name. A name that is not listed leaves the list as it was, but its
    // record is still deleted.
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    engine::Preferences::DeleteKey(name);
    if (list.empty()) {
        engine::Preferences::DeleteKey(ListKey);
    } else {
        engine::Preferences::SetString(ListKey, Joined(list));
    }
}

void ChestsDatabase::RemoveAllChests() {
    // The records go first, because the list is what names them. The loop runs over a returned
    // copy, so the deletions do not disturb it.
    for (const std::string& name : GetListChests()) {
        engine::Preferences::DeleteKey(name);
    }
    engine::Preferences::DeleteKey(ListKey);
}

std::vector<std::string> ChestsDatabase::GetListChests() {
    if (!engine::Preferences::HasKey(ListKey)) {
        return {};
    }
    return Split(engine::Preferences::GetString(ListKey), ";");
}

std::vector<ChestItem> ChestsDatabase::ReadChest(const std::string& name) {
    std::vector<ChestItem> items;
    for (const std::string& entry : Split(engine::Preferences::GetString(name), ";")) {
        // "CoinResidue(None,1,250)" gives four parts: type, sort, level and amount. With fewer
        // than three parts the lookups below are skipped and stay empty, so no missing part is
        // indexed.
        const std::vector<std::string> parts = Split(entry, "(,)");
        ChestItem item;
        const std::optional<ObjectType> type =
            parts.size() >= 3 ? MetaWorld::ParseObjectType(parts[0]) : std::nullopt;
        const std::optional<MetaWorld::ObjectSort> sort =
            parts.size() >= 3 ? MetaWorld::ParseObjectSort(parts[1]) : std::nullopt;
        const std::optional<int> level = parts.size() >= 3 ? Number(parts[2]) : std::nullopt;
        const std::optional<int> amount = parts.size() >= 4 ? Number(parts[3]) : std::nullopt;
        // Three parts with no amount are valid, even for a residue; a fourth part must be a
        // number, and a fifth rejects the entry. The other entries of the chest are still read.
        if (!type || !sort || !level || parts.size() > 4 || (parts.size() == 4 && !amount)) {
            engine::Log::Warning("The chest record \"" + name + "\" holds an entry the game cannot read: \"" +
                                 entry + "\"; it is skipped");
            continue;
        }
        items.push_back({*type, *sort, *level, amount});
    }
    return items;
}

std::string ChestsDatabase::IdOf(const std::string& name) {
    constexpr std::size_t kIdLength = 36;  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"
    const std::size_t space = name.rfind(' ');
    // The search from position 0 tests that the key starts with the prefix. A missing space is
    // ruled out before the subtraction uses its position. Only the length of the id is checked,
    // not its characters.
    if (name.rfind(KeyPrefix, 0) != 0 || space == std::string::npos || name.size() - space - 1 != kIdLength) {
        return {};
    }
    return name.substr(space + 1);
}

}  // namespace Chests
