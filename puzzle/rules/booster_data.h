#pragma once

#include <optional>
#include <string>
#include <vector>

#include "farm_map/services/boosters.h"
#include "puzzle/ui/settings_booster.h"

namespace InGame {

using MetaWorld::Services::Boosters;

// One booster of the data asset "Puzzle/Boosters" (data/README.md): its look, price and the level
// that unlocks it.
struct BoosterEntry {
    Boosters booster = Boosters::None;
    SettingsBooster settings;
    int unlockLevel = 0;
};

// The boosters of the puzzle, read once per world from "Puzzle/Boosters". A row with an unknown
// booster or a bad field is dropped with a warning; a booster without a row keeps the defaults of
// SettingsBooster and is never unlocked by a level.
class BoosterData {
  public:
    // The four boosters in their order (TowTruck, MonsterTruck, Combine, Four).
    [[nodiscard]] static const std::vector<BoosterEntry>& All();
    [[nodiscard]] static const BoosterEntry& Of(Boosters booster);
    // The booster that opening `level` unlocks; none for other levels.
    [[nodiscard]] static std::optional<Boosters> UnlockedAt(int level);

    // The preference keys: "Booster_" and "isOpenBooster_" followed by the booster's name.
    [[nodiscard]] static std::string StockKey(Boosters booster);
    [[nodiscard]] static std::string OpenKey(Boosters booster);
};

}  // namespace InGame
