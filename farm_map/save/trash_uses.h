#pragma once

#include <optional>
#include <string_view>

#include "farm_map/save/game_data.h"

namespace SaveSystem {

// The uses left of each trash that holds extra items. Such a trash saves its extra items as its
// record's extra data (TrashAdditionalData), which has no room for the uses, so they are kept in the
// preference "trash_uses" under the item's id, from save to save, until the trash goes. A trash whose
// record has extra items but no entry here starts with its template's uses.
class TrashUses {
  public:
    static constexpr std::string_view PreferenceKey = "trash_uses";

    [[nodiscard]] static std::optional<int> Get(std::string_view guid);
    // Written to disk at once when it changes, so that the uses reach the disk with the save they
    // belong to.
    static void Set(std::string_view guid, int uses);
    static void Remove(std::string_view guid);

    // After the game is loaded: a trash record of an earlier version (TrashProbabilityData) keeps its
    // extra items as TrashAdditionalData and its uses here; the uses of trash that the game no longer
    // holds are dropped.
    static void Adopt(GameData& game);
};

}  // namespace SaveSystem
