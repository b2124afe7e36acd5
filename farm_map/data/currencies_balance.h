#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "farm_map/data/balance_table_base.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

class GridItem;

// Whether and for how much an item may be sold from the quick actions.
struct SellProperties {
    bool isForSell = false;
    int price = 0;
    Currency currency = Currency::None;  // paid
};

// What one item is worth: the amount a coin, wood or crystal pays, a seed level's energy, the value
// descriptions show.
struct CurrencyBalance {
    ObjectType itemType = ObjectType::Coin;
    ObjectSort itemSort = ObjectSort::None;
    int level = 0;
    Currency currency = Currency::None;
    int value = 0;
    SellProperties sellProperties;
};

// The data asset "CurrenciesBalance".
//
// JSON: { "items": [ { "itemType": "Coin", "itemSort": "None", "level": 1, "currency": "Coins",
//                      "value": 5, "sellProperties": { "isForSell": true, "price": 2, "currency": "Coins" }
//                      },
//                    ... ] }
// Kinds, sorts and currencies by member name; a row with a bad kind is dropped with a warning.
class CurrenciesBalance final : public BalanceTableBase<CurrencyBalance> {
  public:
    [[nodiscard]] static CurrenciesBalance FromJson(const nlohmann::json& asset);

    [[nodiscard]] const std::vector<CurrencyBalance>& Items() const override { return items; }
    void SetItems(std::vector<CurrencyBalance> rows) override { items = std::move(rows); }

    // The first row of that kind, sort and level; none without one, or with `throwErrorNotFound` a
    // std::runtime_error with "Balance of '{kind}.{sort}.{level}' NOT FOUND!".
    [[nodiscard]] std::optional<CurrencyBalance> GetBalance(ObjectType type, ObjectSort sort, int level,
                                                            bool throwErrorNotFound) const;
    [[nodiscard]] std::optional<CurrencyBalance> GetBalance(const SaveSystem::ObjectData& objectData,
                                                            bool throwErrorNotFound) const;

    // The row of the item's kind from the loaded table, else its dynamic row (residues); never throws.
    [[nodiscard]] static std::optional<CurrencyBalance> GetBalance(const GridItem& gridItem);
    // A residue item that carries extra data: its worth is in the item itself.
    [[nodiscard]] static bool HasObjectDynamicBalance(const GridItem& gridItem);
    // For a residue item, a row from its residue data (not for sale); none for other kinds.
    [[nodiscard]] static std::optional<CurrencyBalance> GetObjectDynamicBalance(const GridItem& gridItem);

    std::vector<CurrencyBalance> items;
};

}  // namespace MetaWorld
