#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "farm_map/puzzle_handoff/chests_database.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// Brings the chests won in puzzle levels onto the farm: when the farm starts (after its items are
// back), the pending chest records that fit on the map at once are taken, and 1 s later each is
// placed at the screen centre. A record is deleted only once its chest stands on the map and the map
// is saved with it, so that a chest is never lost; one that finds no room keeps its record and comes
// at a later start. A record whose chest the saved map already holds (the game stopped between the
// two writes) is only deleted.
class ChestsManager final : public engine::Component {
  public:
    // One pending chest: its record and its items.
    struct Infos {
        std::string key;
        std::vector<Chests::ChestItem> infos;
    };

    // --- Restoring (the farm's start runs them in this order)
    // Reads the records in order while all chests taken so far fit on the map.
    void Parse();
    // Whether `amount` chests fit on the map at once; the map-full tip shows when they do not.
    [[nodiscard]] bool CanSpawnChests(int amount);
    // Places every chest taken, in order.
    void CheckNewChest();
    // One chest at the screen centre; false when it found no room.
    bool CreateNewChest(const Infos& infos);

    // Kind, sort and level of the chest to spawn ("Type|Sort|Level of chest to spawn").
    SaveSystem::ObjectData chestObjectData{ObjectType::Chest, ObjectSort::None, 1};
    float placeDelay = 1.0f;  // s, real time, from the reading to the placing
    std::vector<Infos> newChests;

  private:
    void Start() override;
    engine::Routine Restore();
    // Whether the map holds a chest of the record's id.
    [[nodiscard]] bool IsOnMap(const std::string& key) const;
};

}  // namespace MetaWorld
