#pragma once

#include <cstdint>
#include <memory>

#include "farm_map/save/area_item_data.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// Why an item comes onto the map. Append-only.
enum class SpawnFromMode : std::int32_t {
    Default = 0,
    SaveData = 1,
    Merge = 2,
    Container = 3,
    Buy = 4,
    Catalog = 5,
    MapTile = 6,
    DogGot = 7,
    Debug = 8,
    NeighborExchange = 9,
    SystemAdapter = 10,
    FirstWorldInstantiate = 11,
    InGameReward = 12,
};

enum class SpawnMoveMode : std::int32_t { Default = 0, Instantly = 1 };

enum class SpawnPositionMode : std::int32_t {
    WorldPosition = 0,
    SelfGripPosition = 1,
    GripPosition = 2,
    ScreenCenter = 3
};

// How an item comes onto the map. Only FromMode and whether a description is given change behaviour;
// the other fields are for listeners.
class SpawnPrefs {
  public:
    // Modes Default, Default, WorldPosition; no record; position (0, 0); no push.
    SpawnPrefs() = default;
    // A restored item: that record, SelfGripPosition, SaveData, Instantly, push, position (0, 0).
    explicit SpawnPrefs(std::shared_ptr<SaveSystem::AreaItemData> record);
    SpawnPrefs(std::shared_ptr<SaveSystem::ISaveData> record, SpawnPositionMode positionMode, bool forcePush,
               SpawnFromMode fromMode, SpawnMoveMode moveMode, SaveSystem::Vector2 position);
    // Stores a new ObjectData with the same kind, sort and level.
    SpawnPrefs(const SaveSystem::ObjectData& data, SpawnPositionMode positionMode, bool forcePush,
               SpawnFromMode fromMode, SpawnMoveMode moveMode, SaveSystem::Vector2 position);
    // Stores a new AreaItemData with that kind, sort and level.
    SpawnPrefs(ObjectType type, ObjectSort sort, std::int32_t level, SpawnPositionMode positionMode,
               bool forcePush, SpawnFromMode fromMode, SpawnMoveMode moveMode, SaveSystem::Vector2 position);

    std::shared_ptr<SaveSystem::ISaveData> DatInterface;  // the record of the item to spawn
    bool ForcePushOnPosition = false;
    SpawnFromMode FromMode = SpawnFromMode::Default;
    SpawnMoveMode MoveMode = SpawnMoveMode::Default;
    SaveSystem::Vector2 Position;
    SpawnPositionMode PositionMode = SpawnPositionMode::WorldPosition;
};

}  // namespace MetaWorld
