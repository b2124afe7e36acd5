#pragma once

#include <span>

#include "farm_map/save/object_type.h"

namespace MetaWorld {

// The groups of kinds that rules all over the game share, and the kinds that stand for currencies.
class MergeEnumUtility {
  public:
    // Trash, chests, baskets, star boxes and boxes: they hold other items.
    [[nodiscard]] static bool IsContainerGroup(ObjectType itemType);
    [[nodiscard]] static bool IsAnimal(ObjectType itemType);
    [[nodiscard]] static bool IsAnimalContainer(ObjectType itemType);
    [[nodiscard]] static bool IsResidueType(ObjectType type);
    [[nodiscard]] static bool IsInSeedGroup(ObjectType itemType);
    [[nodiscard]] static bool IsInTrashGroup(ObjectType itemType);
    // The kinds the general catalogue lists.
    [[nodiscard]] static bool IsCatalogType(ObjectType type);

    // Coin and coin residue pay Coins, and so on; every other kind None.
    [[nodiscard]] static Currency ConvertTypeToCurrency(ObjectType type);
    // Coins give Coin, and so on; None and any other value give None (18).
    [[nodiscard]] static ObjectType ConvertCurrencyToType(Currency currency);

    // The sixteen dog breeds, BorderCollie to Kurzhaar: the sorts a basket or a dog can have.
    [[nodiscard]] static std::span<const ObjectSort> DogBreeds();
};

}  // namespace MetaWorld
