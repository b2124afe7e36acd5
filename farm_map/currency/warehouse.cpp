/*
 * Holds the arithmetic of one warehouse's capacity and the mapping between warehouse names and
 * text. maxSize is a running total: Create, Remove and Merge look up level values through ValueOf
 * and adjust it, but the buildings behind the total are not recorded here. A level without a row
 * leaves the total as it was.
 */
#include "farm_map/currency/warehouse.h"

#include <algorithm>
#include <array>

#include "engine/platform/log.h"
#include "engine/serial/enum_names.h"

namespace {

// Stored by name in the warehouses' file.
constexpr auto kWarehouseNames = engine::MakeEnumNames<WarehouseNames>({
    {WarehouseNames::None, "None"},
    {WarehouseNames::CoinsWarehouse, "CoinsWarehouse"},
    {WarehouseNames::WoodsWarehouse, "WoodsWarehouse"},
    {WarehouseNames::CrystalsWarehouse, "CrystalsWarehouse"},
});

}  // namespace

std::string ToString(WarehouseNames value) {
    return kWarehouseNames.NameOrNumber(value);
}

std::optional<WarehouseNames> ParseWarehouseNames(std::string_view name) {
    return kWarehouseNames.Parse(name);
}

namespace Warehouses {

void Warehouse::AddLevel() {
    WarehouseLevel row;
    // Taking the size before the push gives the next id: with two rows present the new one gets id
    // 2 and "Level_3", and GetLevel(3) finds it.
    row.id = static_cast<int>(levels.size());
    row.name = "Level_" + std::to_string(row.id + 1);
    levels.push_back(std::move(row));
}

const WarehouseLevel* Warehouse::GetLevel(int level) const {
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [level](const WarehouseLevel& row) { return row.id + 1 == level; });
    return found == levels.end() ? nullptr : &*found;
}

const int* Warehouse::ValueOf(int level) const {
    const WarehouseLevel* row = GetLevel(level);
    if (row == nullptr) {
        engine::Log::Error("The warehouse " + ToString(name) + " has no capacity for level " +
                           std::to_string(level) + "; its capacity stays " + std::to_string(maxSize));
        return nullptr;
    }
    // Returning a pointer keeps a missing row apart from a row worth 0.
    return &row->value;
}

int Warehouse::Create(int level) {
    if (const int* value = ValueOf(level)) {
        maxSize += *value;
    }
    return maxSize;
}

int Warehouse::Remove(int level) {
    if (const int* value = ValueOf(level)) {
        maxSize -= *value;
    }
    return maxSize;
}

int Warehouse::Merge(int level) {
    const int* from = ValueOf(level);
    // With values 50 for level 1 and 200 for level 2, Merge(1) adds 200 - 150 = 50. Both rows must
    // exist: merging the top level only logs the missing next one.
    const int* to = from != nullptr ? ValueOf(level + 1) : nullptr;
    if (to != nullptr) {
        maxSize += *to - 3 * *from;
    }
    return maxSize;
}

int Warehouse::Change(int value) {
    maxSize += value;
    return maxSize;
}

int Warehouse::Clear() {
    defaultSize = DefaultSize;
    maxSize = DefaultSize;
    return maxSize;
}

}  // namespace Warehouses
