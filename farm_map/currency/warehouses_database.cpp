/*
 * Keeps the warehouse capacities in step with the buildings on the map and answers how much of a
 * currency still fits. Calls by building kind are turned into a warehouse name through the text
 * name both enumerations share, then go through Changed, which logs, alters the record, raises the
 * size event and saves. Rebuild instead recomputes the totals from the saved map. Listeners may
 * read the record inside the event, so it is updated before the event is raised.
 */
#include "farm_map/currency/warehouses_database.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/per_world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "farm_map/currency/currency_settings.h"
#include "foundation/kit/utils.h"

namespace Warehouses {
namespace {

void LogCall(const char* what, WarehouseNames name, int level) {
    std::string line(what);
    line += ": ";
    line += ToString(name);
    line += " -> ";
    line += std::to_string(level);
    engine::Log::Info(line);
}

}  // namespace

ChangedSize& WarehousesDatabase::onChangedSize() {
    static engine::PerWorld<ChangedSize> event("OnChangedSize");
    return *event;
}

std::unique_ptr<WarehousesDatabase> WarehousesDatabase::LoadAsset() {
    if (auto database = Kestrin::Utils::GetAsset2<WarehousesDatabase>()) {
        return database;
    }
    engine::Log::Error(
        "The data asset \"Databases/WarehousesDatabase\" is missing or not an object; "
        "coins and wood have no capacity");
    // An empty database in place of null spares callers a check; lookups in it find no record.
    return std::make_unique<WarehousesDatabase>();
}

nlohmann::ordered_json WarehousesDatabase::ToJson() const {
    nlohmann::ordered_json json;
    json["warehouses"] = warehouses;
    return json;
}

void WarehousesDatabase::FromJson(const nlohmann::json& json) {
    ReadField(json, "warehouses", warehouses);
}

// The new record's name is None, so a lookup by a real warehouse name misses it until the name is
// set.
void WarehousesDatabase::Add() {
    warehouses.emplace_back(static_cast<int>(warehouses.size()));
}

void WarehousesDatabase::Clear() {
    warehouses.clear();
}

void WarehousesDatabase::Clear(Warehouse& warehouse) {
    // The record's Clear runs while the arguments are evaluated, so listeners already find 100 in
    // it.
    onChangedSize().Raise(warehouse.name, warehouse.Clear());
}

void WarehousesDatabase::ClearAll() {
    // Listeners run inside the loop, so they must not add or drop records: that would invalidate
    // the iteration.
    for (Warehouse& warehouse : warehouses) {
        Clear(warehouse);
    }
}

Warehouse* WarehousesDatabase::GetWarehouse(WarehouseNames name) {
    const auto found = std::find_if(warehouses.begin(), warehouses.end(),
                                    [name](const Warehouse& warehouse) { return warehouse.name == name; });
    return found == warehouses.end() ? nullptr : &*found;
}

Warehouse* WarehousesDatabase::GetWarehouse(std::string_view name) {
    const std::optional<WarehouseNames> parsed = ParseWarehouseNames(name);
    return parsed ? GetWarehouse(*parsed) : nullptr;
}

std::optional<WarehouseNames> WarehousesDatabase::ObjectTypeToWarehouseNames(MetaWorld::ObjectType kind) {
    return ParseWarehouseNames(MetaWorld::ToString(kind));
}

// With a record present, the event and the save follow even when the level has no row and the
// capacity stays the same.
template <class Change>
void WarehousesDatabase::Changed(const char* what, WarehouseNames name, int level, Change change) {
    LogCall(what, name, level);
    Warehouse* warehouse = GetWarehouse(name);
    if (warehouse == nullptr) {
        return;
    }
    onChangedSize().Raise(name, change(*warehouse));
    (void)Save();
}

void WarehousesDatabase::Create(WarehouseNames name, int level) {
    Changed("Create", name, level, [level](Warehouse& warehouse) { return warehouse.Create(level); });
}

void WarehousesDatabase::Remove(WarehouseNames name, int level) {
    Changed("Remove", name, level, [level](Warehouse& warehouse) { return warehouse.Remove(level); });
}

void WarehousesDatabase::Merge(WarehouseNames name, int level) {
    Changed("Merge", name, level, [level](Warehouse& warehouse) { return warehouse.Merge(level); });
}

namespace {

// The warehouse of a building kind; a kind that is no warehouse is the caller's error.
std::optional<WarehouseNames> WarehouseOf(const char* what, MetaWorld::ObjectType kind) {
    const std::optional<WarehouseNames> name = WarehousesDatabase::ObjectTypeToWarehouseNames(kind);
    if (!name) {
        engine::Log::Error(std::string(what) + ": " + MetaWorld::ToString(kind) + " is no warehouse");
    }
    return name;
}

}  // namespace

void WarehousesDatabase::Create(MetaWorld::ObjectType kind, int level) {
    if (const auto name = WarehouseOf("Create", kind)) {
        Create(*name, level);
    }
}

void WarehousesDatabase::Remove(MetaWorld::ObjectType kind, int level) {
    if (const auto name = WarehouseOf("Remove", kind)) {
        Remove(*name, level);
    }
}

void WarehousesDatabase::Merge(MetaWorld::ObjectType kind, int level) {
    if (const auto name = WarehouseOf("Merge", kind)) {
        // Uses the record's Create, not its Merge, because the old buildings have already taken
        // off their values. With values 50 and 200, three removals give -150 and this call for
        // level 2 adds 200: the same +50 as Merge by name for level 1.
        Changed("Merge", *name, level, [level](Warehouse& warehouse) { return warehouse.Create(level); });
    }
}

void WarehousesDatabase::Rebuild(std::span<const std::shared_ptr<SaveSystem::ISaveData>> mapItems) {
    bool changed = false;
    for (Warehouse& warehouse : warehouses) {
        // The sum is built in a copy, which carries the level values Create needs, while the
        // stored capacity stays available for the comparison.
        Warehouse rebuilt = warehouse;
        rebuilt.maxSize = Warehouse::DefaultSize;
        for (const std::shared_ptr<SaveSystem::ISaveData>& record : mapItems) {
            const auto* item = dynamic_cast<const SaveSystem::ObjectData*>(record.get());
            // Null records and other record types give a null item. A kind that is no warehouse
            // gives an empty optional, which equals no name, so it is skipped too.
            if (item != nullptr && ObjectTypeToWarehouseNames(item->itemType) == warehouse.name) {
                (void)rebuilt.Create(item->level);
            }
        }
        if (rebuilt.maxSize == warehouse.maxSize) {
            continue;
        }
        engine::Log::Info("The warehouse " + ToString(warehouse.name) + " held " +
                          std::to_string(warehouse.maxSize) + " but its buildings on the map give " +
                          std::to_string(rebuilt.maxSize) + "; it now holds " +
                          std::to_string(rebuilt.maxSize));
        warehouse.maxSize = rebuilt.maxSize;
        changed = true;
        onChangedSize().Raise(warehouse.name, warehouse.maxSize);
    }
    if (changed) {
        (void)Save();
    }
}

int WarehousesDatabase::WarehouseMaxValue(std::string_view currency) {
    const Warehouse* warehouse = GetWarehouse(std::string(currency) + "Warehouse");
    return warehouse == nullptr ? 0 : warehouse->maxSize;
}

int WarehousesDatabase::CheckIsFull(std::string_view currency, int amount) {
    const std::int64_t have = Prototype::CurrencySystem::CurrencySettings::GetCurrency(currency);
    const Warehouse* warehouse = GetWarehouse(std::string(currency) + "Warehouse");
    if (warehouse == nullptr) {
        return 1;
    }
    // With capacity 100 and 95 held, an amount of 10 finds room for 5; with 100 held the room is 0
    // and the result -1. An amount of 0 also gives -1. A positive room is never more than amount,
    // so it fits the int returned.
    const std::int64_t room = warehouse->maxSize - (have + amount) >= 0 ? amount : warehouse->maxSize - have;
    return room > 0 ? static_cast<int>(room) : -1;
}

}  // namespace Warehouses
