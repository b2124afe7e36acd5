/*
 * Turns the map's enumeration values into their member names and back, and tells whether a number
 * is a member at all. Each enumeration has one constant table of value and name pairs, and the
 * functions below only forward to the table of their argument's or result's type, so printing,
 * parsing and membership agree with one another. A member added to the header needs an entry here
 * as well: without it the value prints as a number, its name does not parse, and the membership
 * check denies it.
 */
#include "farm_map/save/object_type.h"

#include "engine/serial/enum_names.h"

namespace MetaWorld {
namespace {

// The names the save game, the data assets and the preferences hold.
constexpr auto kTypeNames = engine::MakeEnumNames<ObjectType>({
    {ObjectType::Trash, "Trash"},
    {ObjectType::FruitTree, "FruitTree"},
    {ObjectType::AgriculturalAnimals, "AgriculturalAnimals"},
    {ObjectType::AgriculturalCrops, "AgriculturalCrops"},
    {ObjectType::Berries, "Berries"},
    {ObjectType::Decor, "Decor"},
    {ObjectType::Chest, "Chest"},
    {ObjectType::Basket, "Basket"},
    {ObjectType::DogsHouse, "DogsHouse"},
    {ObjectType::Dog, "Dog"},
    {ObjectType::Seed, "Seed"},
    {ObjectType::Puppy, "Puppy"},
    {ObjectType::WoodsWarehouse, "WoodsWarehouse"},
    {ObjectType::CoinsWarehouse, "CoinsWarehouse"},
    {ObjectType::Coin, "Coin"},
    {ObjectType::Wood, "Wood"},
    {ObjectType::Heart, "Heart"},
    {ObjectType::WoodenBoxWithParachute, "WoodenBoxWithParachute"},
    {ObjectType::None, "None"},
    {ObjectType::Crystal, "Crystal"},
    {ObjectType::OakTree, "OakTree"},
    {ObjectType::StarBox, "StarBox"},
    {ObjectType::AppleFruit, "AppleFruit"},
    {ObjectType::PeachFruit, "PeachFruit"},
    {ObjectType::CherryFruit, "CherryFruit"},
    {ObjectType::Star, "Star"},
    {ObjectType::Box, "Box"},
    {ObjectType::RecycledBooster, "RecycledBooster"},
    {ObjectType::CoinResidue, "CoinResidue"},
    {ObjectType::WoodResidue, "WoodResidue"},
    {ObjectType::CrystalResidue, "CrystalResidue"},
    {ObjectType::Thistle, "Thistle"},
});

// The name None stands in all three tables for different numbers: 18 for a type, -1 for a sort and
// 0 for a currency. A name therefore has to be parsed with its own enumeration's function.
constexpr auto kSortNames = engine::MakeEnumNames<ObjectSort>({
    {ObjectSort::None, "None"},
    {ObjectSort::BorderCollie, "BorderCollie"},
    {ObjectSort::BerneseShepherd, "BerneseShepherd"},
    {ObjectSort::Commander, "Commander"},
    {ObjectSort::Pug, "Pug"},
    {ObjectSort::Poodle, "Poodle"},
    {ObjectSort::GermanShepherd, "GermanShepherd"},
    {ObjectSort::Labrador, "Labrador"},
    {ObjectSort::Husky, "Husky"},
    {ObjectSort::Boxer, "Boxer"},
    {ObjectSort::Spaniel, "Spaniel"},
    {ObjectSort::Doberman, "Doberman"},
    {ObjectSort::ChowChow, "ChowChow"},
    {ObjectSort::Dachshund, "Dachshund"},
    {ObjectSort::BullTerrier, "BullTerrier"},
    {ObjectSort::MiniatureSchnauzer, "MiniatureSchnauzer"},
    {ObjectSort::Kurzhaar, "Kurzhaar"},
    {ObjectSort::Pig, "Pig"},
    {ObjectSort::Sheep, "Sheep"},
    {ObjectSort::Cow, "Cow"},
});

// These spellings are matched as text, so a changed one no longer finds what was stored under the
// old one.
constexpr auto kCurrencyNames = engine::MakeEnumNames<Currency>({
    {Currency::None, "None"},
    {Currency::Coins, "Coins"},
    {Currency::Woods, "Woods"},
    {Currency::Crystals, "Crystals"},
    {Currency::Seeds, "Seeds"},
    {Currency::Stars, "Stars"},
});

}  // namespace

// ObjectType 9 gives "Dog", while 40, which has no entry, gives "40".
std::string ToString(ObjectType value) {
    return kTypeNames.NameOrNumber(value);
}
std::string ToString(ObjectSort value) {
    return kSortNames.NameOrNumber(value);
}
std::string ToString(Currency value) {
    return kCurrencyNames.NameOrNumber(value);
}

// "Dog" gives ObjectType::Dog, but "BorderCollie" gives nothing, since it is a sort.
std::optional<ObjectType> ParseObjectType(std::string_view name) {
    return kTypeNames.Parse(name);
}
std::optional<ObjectSort> ParseObjectSort(std::string_view name) {
    return kSortNames.Parse(name);
}
// 31 (Thistle) passes and 32 does not; -1 is a member among the sorts but not here.
bool IsMember(ObjectType value) {
    return kTypeNames.Contains(value);
}
bool IsMember(ObjectSort value) {
    return kSortNames.Contains(value);
}
std::optional<Currency> ParseCurrency(std::string_view name) {
    return kCurrencyNames.Parse(name);
}

}  // namespace MetaWorld
