#pragma once

#include <string>
#include <vector>

#include "engine/serial/json_record.h"
#include "farm_map/currency/warehouse_names.h"

namespace Warehouses {

// The capacity one warehouse building of a level adds.
struct WarehouseLevel {
    int id = 0;        // index in the warehouse's levels, from 0
    std::string name;  // "Level_" followed by id + 1
    int value = 0;     // capacity added by one building of this level
};
HAYLOFT_JSON_RECORD(WarehouseLevel, id, name, value)

// The capacity record of one warehouse (not the map building): a base of 100 plus what the warehouse
// buildings of its kind on the map add, by their levels. Each change returns the new capacity.
struct Warehouse {
    static constexpr int DefaultSize = 100;

    Warehouse() = default;
    explicit Warehouse(int recordId) : id(recordId) {}

    // Appends a level row with the next id and the value 0.
    void AddLevel();
    // The row of a building level (counted from 1), or null. Valid until the levels change.
    [[nodiscard]] const WarehouseLevel* GetLevel(int level) const;

    // A building of that level came: its value is added.
    int Create(int level);
    // A building of that level went: its value is taken off.
    int Remove(int level);
    // Three buildings of that level became one of the next.
    int Merge(int level);
    int Change(int value);
    // Back to the base: defaultSize and maxSize 100.
    int Clear();

    int id = 0;
    WarehouseNames name = WarehouseNames::None;
    int defaultSize = DefaultSize;  // written by Clear only
    int maxSize = DefaultSize;      // the capacity now
    std::vector<WarehouseLevel> levels;

  private:
    // The value of a level's row; null and logged when the data has no row for it.
    [[nodiscard]] const int* ValueOf(int level) const;
};
HAYLOFT_JSON_RECORD(Warehouse, id, name, defaultSize, maxSize, levels)

}  // namespace Warehouses
