#include "farm_map/save/object_type.h"

#include <array>

namespace MetaWorld {
namespace {

constexpr std::array<std::string_view, 32> kTypeNames = {
    "Trash",
    "FruitTree",
    "AgriculturalAnimals",
    "AgriculturalCrops",
    "Berries",
    "Decor",
    "Chest",
    "Basket",
    "DogsHouse",
    "Dog",
    "Seed",
    "Puppy",
    "WoodsWarehouse",
    "CoinsWarehouse",
    "Coin",
    "Wood",
    "Heart",
    "WoodenBoxWithParachute",
    "None",
    "Crystal",
    "OakTree",
    "StarBox",
    "AppleFruit",
    "PeachFruit",
    "CherryFruit",
    "Star",
    "Box",
    "RecycledBooster",
    "CoinResidue",
    "WoodResidue",
    "CrystalResidue",
    "Thistle",
};

// Starts at -1 (`None`).
constexpr std::array<std::string_view, 20> kSortNames = {
    "None",     "BorderCollie", "BerneseShepherd", "Commander",
    "Pug",      "Poodle",       "GermanShepherd",  "Labrador",
    "Husky",    "Boxer",        "Spaniel",         "Doberman",
    "ChowChow", "Dachshund",    "BullTerrier",     "MiniatureSchnauzer",
    "Kurzhaar", "Pig",          "Sheep",           "Cow",
};

constexpr std::array<std::string_view, 6> kCurrencyNames = {"None",     "Coins", "Woods",
                                                            "Crystals", "Seeds", "Stars"};

template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, std::int32_t value, std::int32_t first) {
    const std::int64_t index = static_cast<std::int64_t>(value) - first;
    if (index >= 0 && index < static_cast<std::int64_t>(N)) {
        return std::string(names[static_cast<std::size_t>(index)]);
    }
    return std::to_string(value);
}

template <std::size_t N>
std::optional<std::int32_t> ValueOf(const std::array<std::string_view, N>& names, std::string_view name,
                                    std::int32_t first) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<std::int32_t>(i) + first;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ToString(ObjectType value) {
    return NameOf(kTypeNames, static_cast<std::int32_t>(value), 0);
}
std::string ToString(ObjectSort value) {
    return NameOf(kSortNames, static_cast<std::int32_t>(value), -1);
}
std::string ToString(Currency value) {
    return NameOf(kCurrencyNames, static_cast<std::int32_t>(value), 0);
}

std::optional<ObjectType> ParseObjectType(std::string_view name) {
    const auto value = ValueOf(kTypeNames, name, 0);
    return value ? std::optional(static_cast<ObjectType>(*value)) : std::nullopt;
}
std::optional<ObjectSort> ParseObjectSort(std::string_view name) {
    const auto value = ValueOf(kSortNames, name, -1);
    return value ? std::optional(static_cast<ObjectSort>(*value)) : std::nullopt;
}
std::optional<Currency> ParseCurrency(std::string_view name) {
    const auto value = ValueOf(kCurrencyNames, name, 0);
    return value ? std::optional(static_cast<Currency>(*value)) : std::nullopt;
}

}  // namespace MetaWorld
