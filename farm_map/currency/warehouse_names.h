#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Which warehouse a capacity record stands for. The numbers reach the warehouses' file:
// append-only, never renumber. A currency's warehouse is its store name followed by "Warehouse".
enum class WarehouseNames : std::int32_t {
    None = 0,
    CoinsWarehouse = 1,
    WoodsWarehouse = 2,
    CrystalsWarehouse = 3,
};

// The member's name, or the number as text for a value that is no member.
[[nodiscard]] std::string ToString(WarehouseNames value);
// The member of that name, or nothing.
[[nodiscard]] std::optional<WarehouseNames> ParseWarehouseNames(std::string_view name);
