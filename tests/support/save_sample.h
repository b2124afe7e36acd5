/*
 * Builds two GameData graphs in memory, a small irregular one that gathers edge cases and a large
 * regular one whose values all follow from loop counters. Both fill the metadata, map item,
 * dynamic item and region lists; only the small one fills the task contexts. Records are joined by
 * shared pointers, so the graph's shape depends on which pointers are reused as much as on the
 * values. Nothing random or global goes in: each call returns a new graph with the same contents,
 * and a changed formula in the large one must be matched in the C# peer.
 */
#pragma once

// Save graphs shared by the tests and the benchmark. The C# peer of tests/interop builds the same
// benchmark graph.

#include <memory>
#include <string>

#include "farm_map/save/additional_data.h"
#include "farm_map/save/container_item_data.h"
#include "farm_map/save/dog_data.h"
#include "farm_map/save/game_data.h"
#include "farm_map/save/region_data.h"
#include "farm_map/save/task_data.h"

namespace hayloft::testing {

// Makes a new record at each call, so two calls with equal arguments are still two records; to
// share one, reuse the returned pointer.
inline std::shared_ptr<SaveSystem::ObjectData> MakeData(MetaWorld::ObjectType type,
                                                        MetaWorld::ObjectSort sort, int level,
                                                        const std::string& guid) {
    auto data = std::make_shared<SaveSystem::ObjectData>(type, sort, level);
    data->SetGuid(guid);
    return data;
}

// Every record class, a metadata entry shared with two items, a content record held by two
// containers, nulls in lists and fields, negative and unnamed enum values.
inline std::shared_ptr<SaveSystem::GameData> SampleGame() {
    using namespace SaveSystem;
    using MetaWorld::ObjectSort;
    using MetaWorld::ObjectType;
    auto game = std::make_shared<GameData>();

    auto chestMeta = std::make_shared<GridItemMetaData>();
    chestMeta->objectData = MakeData(ObjectType::Chest, ObjectSort::None, 2, "");
    chestMeta->wasInHistory = true;
    auto dogMeta = std::make_shared<GridItemMetaData>();
    dogMeta->objectData = MakeData(ObjectType::Dog, ObjectSort::Husky, 1, "m-dog");
    dogMeta->isUnlockedInCatalog = true;
    game->ObjectMetaData() = {chestMeta, dogMeta, std::make_shared<GridItemMetaData>(), nullptr};

    // Chest and basket must hold this very pointer. SaveText knows records by address, so an equal
    // copy would print as a new "#n" instead of "@n".
    auto shared = MakeData(ObjectType::Coin, ObjectSort::None, 3, "coin-1");
    auto chest = std::make_shared<ContainerItemData>();
    chest->itemType = ObjectType::Chest;
    chest->itemSort = ObjectSort::None;
    chest->level = 2;
    chest->metaData = chestMeta;
    chest->SetGuid("chest-1");
    chest->gridPosition = {4, -5};
    chest->items = {shared, MakeData(ObjectType::Dog, ObjectSort::Pug, 1, ""), nullptr};
    chest->additionalData = std::make_shared<MetaWorld::ContainerProbabilityData>(3);
    auto basket = std::make_shared<ContainerItemData>();
    basket->itemType = ObjectType::Basket;
    basket->itemSort = ObjectSort::Cow;
    basket->level = 1;
    basket->items = {shared};
    basket->additionalData = std::make_shared<MetaWorld::TrashAdditionalData>(
        std::vector<std::shared_ptr<ObjectData>>{MakeData(ObjectType::Seed, ObjectSort::None, 1, "")});
    auto residue = std::make_shared<AreaItemData>();
    residue->itemType = ObjectType::CoinResidue;
    residue->itemSort = ObjectSort::None;
    residue->level = 1;
    residue->metaData = chestMeta;
    residue->additionalData =
        std::make_shared<MetaWorld::ResidueAdditionalData>(7, MetaWorld::Currency::Coins);
    auto house = std::make_shared<DogHouseData>();
    house->itemType = ObjectType::DogsHouse;
    house->level = 3;
    house->countDogs = 2;
    house->gridPosition = {10, 11};
    // The casts check nothing, so the numbers 99 and -7 stay in the record as they are; SaveText
    // prints them as numbers and needs no name for them.
    auto odd = std::make_shared<AreaItemData>();
    odd->itemType = static_cast<ObjectType>(99);
    odd->itemSort = static_cast<ObjectSort>(-7);
    odd->level = -1;
    // Class and itemType are set independently: this DogHouse says Decor, so a record's class
    // cannot be inferred from its type.
    auto bare = std::make_shared<DogHouse>();
    bare->itemType = ObjectType::Decor;
    bare->level = 1;
    game->AreaItemsData() = {chest, basket, residue, house, odd, bare, nullptr};

    // The floats suit an exact comparison: 1.5 and -2.25 are exact in binary, 0.1 is rounded, and
    // 3e7 lies above 2^24, where a float no longer holds every whole number.
    auto dog = std::make_shared<DogData>(5, 1.5f, -2.25f, 0.1f, 3e7f, 2);
    dog->itemType = ObjectType::Dog;
    dog->itemSort = ObjectSort::Labrador;
    dog->isSleeping = true;
    dog->SetGuid("dog-5");
    game->DynamicItemsData() = {dog, std::make_shared<DogData>()};

    auto region = std::make_shared<RegionData>();
    region->id = 1;
    region->isOpen = true;
    auto lockA = std::make_shared<AreaLockData>();
    lockA->id = 10;
    lockA->spentPoints = 4;
    auto lockB = std::make_shared<AreaLockData>();
    lockB->id = 11;
    lockB->isOpen = true;
    // The null sits between two locks, so dropping it would move lockB from index 2 to 1.
    region->areaLockData = {lockA, nullptr, lockB};
    auto clouded = std::make_shared<RegionData>();
    clouded->id = 2;
    clouded->isInClouds = true;
    game->MapItemsData() = {region, clouded};

    auto task = std::make_shared<MetaWorld::TasksSystem::TaskData>();
    task->id = 12;
    task->targetValueProgress = 3;
    task->actionsCountProgress = -1;
    task->SetGuid("task-12");
    auto slot = std::make_shared<MetaWorld::TasksSystem::TaskContextData>();
    slot->taskId = 12;
    // The task is named twice, by number and by pointer; both must lead to id 12.
    slot->taskData = task;
    slot->eventSent = true;
    slot->SetGuid("slot-0");
    auto idle = std::make_shared<MetaWorld::TasksSystem::TaskContextData>();
    idle->contextIndex = 1;
    game->TaskContexts() = {slot, idle};
    return game;
}

// The benchmark's graph: 5,000 map items (every tenth a container of three, every 25th with a
// residue), 200 shared history records, 50 dogs, 30 regions of ten cell locks.
inline std::shared_ptr<SaveSystem::GameData> BenchGame() {
    using namespace SaveSystem;
    using MetaWorld::ObjectSort;
    using MetaWorld::ObjectType;
    auto game = std::make_shared<GameData>();
    std::vector<std::shared_ptr<GridItemMetaData>> metas;
    for (int m = 0; m < 200; ++m) {
        auto meta = std::make_shared<GridItemMetaData>();
        // Sorts run from -1 to 18 and levels from 1 to 9: m = 199 gives type 7, sort 18, level 2.
        meta->objectData =
            MakeData(static_cast<ObjectType>(m % 32), static_cast<ObjectSort>(m % 20 - 1), 1 + m % 9, "");
        meta->wasInHistory = true;
        meta->isUnlockedInCatalog = m % 2 == 0;
        metas.push_back(meta);
        game->ObjectMetaData().push_back(meta);
    }
    for (int i = 0; i < 5000; ++i) {
        std::shared_ptr<AreaItemData> item;
        if (i % 10 == 0) {
            auto box = std::make_shared<ContainerItemData>();
            for (int k = 0; k < 3; ++k) {
                box->items.push_back(MakeData(ObjectType::Coin, ObjectSort::None, 1 + k, ""));
            }
            // The contents go in through `box` first; from here on both kinds are filled through
            // the base pointer, and the object remains a container.
            item = box;
        } else {
            item = std::make_shared<AreaItemData>();
        }
        item->itemType = static_cast<ObjectType>(i % 32);
        item->itemSort = static_cast<ObjectSort>(i % 20 - 1);
        item->level = 1 + i % 9;
        item->SetGuid("item-" + std::to_string(i));
        // One item per cell, in rows of 100: item 1234 lies at (34, 12) and the last, 4999, at
        // (99, 49).
        item->gridPosition = {i % 100, i / 100};
        // Reuses the pointers already in the metadata list, 25 items to each: items 3, 203 and 403
        // share entry 3.
        item->metaData = metas[static_cast<std::size_t>(i % 200)];
        // Independent of the container choice, so multiples of 50 are containers with a residue
        // too.
        if (i % 25 == 0) {
            item->additionalData =
                std::make_shared<MetaWorld::ResidueAdditionalData>(i, MetaWorld::Currency::Coins);
        }
        game->AreaItemsData().push_back(item);
    }
    for (int d = 0; d < 50; ++d) {
        const float f = static_cast<float>(d);
        // Negating the integer keeps dog 0 at +0.0; negating `f` would give -0.0, which has other
        // bits. The factors are exact in binary, so each product is too: dog 3 gets 1.5, -0.75,
        // 2.25 and 4.5.
        auto dog = std::make_shared<DogData>(d, f * 0.5f, static_cast<float>(-d) * 0.25f, f * 0.75f, f * 1.5f,
                                             1 + d % 3);
        dog->itemType = ObjectType::Dog;
        dog->itemSort = static_cast<ObjectSort>(d % 16);
        dog->isSleeping = d % 2 == 1;
        dog->SetGuid("dog-" + std::to_string(d));
        game->DynamicItemsData().push_back(dog);
    }
    for (int r = 0; r < 30; ++r) {
        auto region = std::make_shared<RegionData>();
        region->id = r;
        // Regions cycle through open, neither and clouded, so none is both open and clouded.
        region->isOpen = r % 3 == 0;
        region->isInClouds = r % 3 == 2;
        for (int c = 0; c < 10; ++c) {
            auto lock = std::make_shared<AreaLockData>();
            // Ids stay unique while a region has at most 100 locks: region 29, lock 9 gets 2909.
            lock->id = r * 100 + c;
            lock->spentPoints = c * 7;
            lock->isOpen = c % 2 == 0;
            region->areaLockData.push_back(lock);
        }
        game->MapItemsData().push_back(region);
    }
    return game;
}

}  // namespace hayloft::testing
