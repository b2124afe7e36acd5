#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The map's vocabulary. Every value reaches the save file: append-only, never renumber.
namespace MetaWorld {

// The kind of a map item. Note that no kind is 18 (`None`), not -1 or 0.
enum class ObjectType : std::int32_t {
    Trash = 0,
    FruitTree = 1,
    AgriculturalAnimals = 2,
    AgriculturalCrops = 3,
    Berries = 4,
    Decor = 5,
    Chest = 6,
    Basket = 7,
    DogsHouse = 8,
    Dog = 9,
    Seed = 10,
    Puppy = 11,
    WoodsWarehouse = 12,
    CoinsWarehouse = 13,
    Coin = 14,
    Wood = 15,
    Heart = 16,
    WoodenBoxWithParachute = 17,
    None = 18,
    Crystal = 19,
    OakTree = 20,
    StarBox = 21,
    AppleFruit = 22,
    PeachFruit = 23,
    CherryFruit = 24,
    Star = 25,
    Box = 26,
    RecycledBooster = 27,
    CoinResidue = 28,
    WoodResidue = 29,
    CrystalResidue = 30,
    Thistle = 31,
};

// The variety within a kind; `None` (-1) for kinds without varieties.
enum class ObjectSort : std::int32_t {
    None = -1,
    BorderCollie = 0,
    BerneseShepherd = 1,
    Commander = 2,
    Pug = 3,
    Poodle = 4,
    GermanShepherd = 5,
    Labrador = 6,
    Husky = 7,
    Boxer = 8,
    Spaniel = 9,
    Doberman = 10,
    ChowChow = 11,
    Dachshund = 12,
    BullTerrier = 13,
    MiniatureSchnauzer = 14,
    Kurzhaar = 15,
    Pig = 16,
    Sheep = 17,
    Cow = 18,
};

// The member names double as the balances' preference keys.
enum class Currency : std::int32_t {
    None = 0,
    Coins = 1,
    Woods = 2,
    Crystals = 3,
    Seeds = 4,
    Stars = 5,
};

// A member's name, or the number as text for a value that is no member (as a boxed value prints).
[[nodiscard]] std::string ToString(ObjectType value);
[[nodiscard]] std::string ToString(ObjectSort value);
[[nodiscard]] std::string ToString(Currency value);

// The member of that name, or nothing.
[[nodiscard]] std::optional<ObjectType> ParseObjectType(std::string_view name);
[[nodiscard]] std::optional<ObjectSort> ParseObjectSort(std::string_view name);
[[nodiscard]] std::optional<Currency> ParseCurrency(std::string_view name);

// Whether the value is a member (a saved number may be any).
[[nodiscard]] bool IsMember(ObjectType value);
[[nodiscard]] bool IsMember(ObjectSort value);

}  // namespace MetaWorld
