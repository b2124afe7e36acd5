/*
 * Maps an object kind to a class name with a switch over string literals. The literals live for
 * the whole run, so a returned view never dangles and nothing is allocated. A kind without a case
 * gives nullopt rather than an empty name, so callers must test the result before reading it.
 */
#include "farm_map/items/meta_objects_bridge.h"

namespace MetaGame {

std::optional<std::string_view> MetaObjectsBridge::GetTypeOf(MetaWorld::ObjectType type) {
    using MetaWorld::ObjectType;
    switch (type) {
        case ObjectType::Trash:
            return "MetaWorld.Trash";
        case ObjectType::FruitTree:
            return "MetaWorld.Trees.FruitTree";
        case ObjectType::AgriculturalCrops:
            return "MetaWorld.AgriculturalCrop";
        case ObjectType::Chest:
            return "ChestController";
        case ObjectType::Basket:
            return "BasketController";
        case ObjectType::DogsHouse:
            return "DogsHouseController";
        case ObjectType::Dog:
            return "DogController";
        case ObjectType::Seed:
            return "MetaWorld.Seed";
        case ObjectType::WoodsWarehouse:
            return "MetaWorld.WoodWarehouse";
        case ObjectType::CoinsWarehouse:
            return "MetaWorld.CoinWarehouse";
        case ObjectType::Coin:
            return "MetaWorld.Coin";
        case ObjectType::Wood:
            return "MetaWorld.Wood";
        case ObjectType::Heart:
            return "MetaWorld.Heart";
        case ObjectType::WoodenBoxWithParachute:
            return "MetaWorld.WoodenBoxWithParachute";
        case ObjectType::Crystal:
            return "MetaWorld.Crystal";
        case ObjectType::OakTree:
            return "MetaWorld.Trees.OakTree";
        case ObjectType::StarBox:
        case ObjectType::Star:
            return "Star";
        // Several kinds can share one name, so a name cannot be turned back into a single kind.
        case ObjectType::AppleFruit:
        case ObjectType::PeachFruit:
        case ObjectType::CherryFruit:
            return "FruitController";
        case ObjectType::Box:
            return "Box";
        // With a default present, compilers generally stop warning about unhandled enumerators, so
        // a newly added kind ends here quietly until it gets a case.
        default:
            return std::nullopt;
    }
}

}  // namespace MetaGame
