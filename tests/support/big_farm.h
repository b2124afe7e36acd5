#pragma once

// A large farm for the benchmarks of the merge check and of the save, and for the test that a farm
// comes back whole: a square map with a block of equal crops (the group under the finger) and every
// other kind of map item of several levels around it, none of them equal to a neighbour of the group.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"
#include "farm_map/facade/map_adapter.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/save/save_system_adapter.h"
#include "scenes/scene_list.h"
#include "tests/support/map_facade_scene.h"

namespace hayloft::testing {

struct BigFarmSize {
    int side = 50;        // cells per row and column
    int items = 2000;     // map items, the group included
    int groupWidth = 6;   // the block of equal crops at the top left: width x height items
    int groupHeight = 5;  // (30 by default)
};

struct BigFarm {
    MapFacadeScene scene;
    std::vector<std::shared_ptr<SaveSystem::ISaveData>> records;  // as saved, one per item
    engine::Vector2Int groupCorner{1, 1};                         // the group's top-left cell
};

// The map with the facade, and the records of its items; the items are not made yet (see Restore).
// The game's scenes and data must be registered in the world (scenes::RegisterAll()).
inline BigFarm BuildBigFarm(BigFarmSize size = {}) {
    BigFarm farm{BuildMapFacadeScene(std::vector<std::string>(
                     static_cast<size_t>(size.side), std::string(static_cast<size_t>(size.side), '#'))),
                 {},
                 {1, 1}};
    using MetaWorld::ObjectSort;
    using MetaWorld::ObjectType;
    // One-cell kinds with no merge partner among their neighbours: each kind of a row keeps its level
    // apart from the crops'.
    const ObjectType others[] = {ObjectType::Coin,  ObjectType::Wood,  ObjectType::Crystal,
                                 ObjectType::Seed,  ObjectType::Trash, ObjectType::Chest,
                                 ObjectType::Heart, ObjectType::Decor, ObjectType::Berries};
    int made = 0;
    for (int y = 0; y < size.side && made < size.items; ++y) {
        for (int x = 0; x < size.side && made < size.items; ++x) {
            const bool inGroup = x >= farm.groupCorner.x && x < farm.groupCorner.x + size.groupWidth &&
                                 y >= farm.groupCorner.y && y < farm.groupCorner.y + size.groupHeight;
            const bool aroundGroup =
                x >= farm.groupCorner.x - 1 && x <= farm.groupCorner.x + size.groupWidth &&
                y >= farm.groupCorner.y - 1 && y <= farm.groupCorner.y + size.groupHeight;
            if (aroundGroup && !inGroup) {
                continue;  // a free ring round the group: room to drop and for the merge's results
            }
            const SaveSystem::ObjectData kind =
                inGroup ? SaveSystem::ObjectData(ObjectType::AgriculturalCrops, ObjectSort::None, 1)
                        : SaveSystem::ObjectData(others[static_cast<size_t>(x + y) % std::size(others)],
                                                 ObjectSort::None, 1 + (x * 7 + y) % 3);
            std::shared_ptr<SaveSystem::AreaItemData> record = MetaWorld::MapAdapter::GetSpawnData(kind);
            record->SetGridPosition({x, y});
            farm.records.push_back(std::move(record));
            ++made;
        }
    }
    return farm;
}

// The records in the save game, then the frames of the farm's start until the facade has put every
// item on its cell; false when it did not within a second.
[[nodiscard]] inline bool RestoreBigFarm(BigFarm& farm, engine::test::TestWorld& harness) {
    SaveSystem::SaveSystemAdapter::Data().SetAreaItemsData(farm.records);
    return harness.RunUntil([&] { return farm.scene.adapter->IsRestored(); }, 60);
}

// The whole farm in the harness's world on an empty save game: the game registered, the map built and
// every item restored on its cell; none when the restore did not finish.
inline std::optional<BigFarm> LoadBigFarm(engine::test::TestWorld& harness, BigFarmSize size = {}) {
    scenes::RegisterAll();
    BigFarm farm = BuildBigFarm(size);
    if (!RestoreBigFarm(farm, harness)) {
        return std::nullopt;
    }
    return farm;
}

}  // namespace hayloft::testing
