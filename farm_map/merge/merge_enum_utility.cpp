/*
 * Sorts kinds into the groups that other rules ask about, and maps kinds to currencies and back.
 * The functions are plain lookups without state, and a kind they do not name falls outside the
 * group or gives None, so a new kind has to be added to each group it belongs to.
 */
#include "farm_map/merge/merge_enum_utility.h"

#include <array>

namespace MetaWorld {

// Basket counts here and in IsAnimalContainer as well, so the two groups overlap.
bool MergeEnumUtility::IsContainerGroup(ObjectType itemType) {
    switch (itemType) {
        case ObjectType::Trash:
        case ObjectType::Chest:
        case ObjectType::Basket:
        case ObjectType::StarBox:
        case ObjectType::Box:
            return true;
        default:
            return false;
    }
}

bool MergeEnumUtility::IsAnimal(ObjectType itemType) {
    return itemType == ObjectType::Dog || itemType == ObjectType::Puppy;
}

bool MergeEnumUtility::IsAnimalContainer(ObjectType itemType) {
    return itemType == ObjectType::Basket;
}

bool MergeEnumUtility::IsResidueType(ObjectType type) {
    return type == ObjectType::CoinResidue || type == ObjectType::WoodResidue ||
           type == ObjectType::CrystalResidue;
}

bool MergeEnumUtility::IsInSeedGroup(ObjectType itemType) {
    return itemType == ObjectType::Seed;
}

bool MergeEnumUtility::IsInTrashGroup(ObjectType itemType) {
    return itemType == ObjectType::Trash;
}

// Cuts across the container group: Trash and Box are listed, while Chest, Basket and StarBox are
// not. Dog, Puppy and the three residues are left out too.
bool MergeEnumUtility::IsCatalogType(ObjectType type) {
    switch (type) {
        case ObjectType::Trash:
        case ObjectType::FruitTree:
        case ObjectType::AgriculturalCrops:
        case ObjectType::DogsHouse:
        case ObjectType::Seed:
        case ObjectType::WoodsWarehouse:
        case ObjectType::CoinsWarehouse:
        case ObjectType::Coin:
        case ObjectType::Wood:
        case ObjectType::Crystal:
        case ObjectType::OakTree:
        case ObjectType::Star:
        case ObjectType::Box:
        case ObjectType::RecycledBooster:
            return true;
        default:
            return false;
    }
}

// Two kinds can share a currency, so converting back does not always return the kind it began
// with: CoinResidue gives Coins, and Coins gives Coin.
Currency MergeEnumUtility::ConvertTypeToCurrency(ObjectType type) {
    switch (type) {
        case ObjectType::Coin:
        case ObjectType::CoinResidue:
            return Currency::Coins;
        case ObjectType::Wood:
        case ObjectType::WoodResidue:
            return Currency::Woods;
        case ObjectType::Crystal:
        case ObjectType::CrystalResidue:
            return Currency::Crystals;
        case ObjectType::Seed:
            return Currency::Seeds;
        case ObjectType::Star:
            return Currency::Stars;
        default:
            return Currency::None;
    }
}

// Picks the full kind, never the residue, for the currencies that have both. Each currency named
// here converts back to itself through ConvertTypeToCurrency.
ObjectType MergeEnumUtility::ConvertCurrencyToType(Currency currency) {
    switch (currency) {
        case Currency::Coins:
            return ObjectType::Coin;
        case Currency::Woods:
            return ObjectType::Wood;
        case Currency::Crystals:
            return ObjectType::Crystal;
        case Currency::Seeds:
            return ObjectType::Seed;
        case Currency::Stars:
            return ObjectType::Star;
        default:
            return ObjectType::None;
    }
}

std::span<const ObjectSort> MergeEnumUtility::DogBreeds() {
    // Static because the returned span only points at the array; a local one would be gone on
    // return.
    static constexpr std::array kBreeds{
        ObjectSort::BorderCollie, ObjectSort::BerneseShepherd, ObjectSort::Commander,
        ObjectSort::Pug,          ObjectSort::Poodle,          ObjectSort::GermanShepherd,
        ObjectSort::Labrador,     ObjectSort::Husky,           ObjectSort::Boxer,
        ObjectSort::Spaniel,      ObjectSort::Doberman,        ObjectSort::ChowChow,
        ObjectSort::Dachshund,    ObjectSort::BullTerrier,     ObjectSort::MiniatureSchnauzer,
        ObjectSort::Kurzhaar,
    };
    return kBreeds;
}

}  // namespace MetaWorld
