#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "farm_map/data/balance_table_base.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// One animal's row. Only its presence matters to the game (the animal catalogue lists the animals
// that have one); the values are content.
struct AnimalBalance {
    ObjectType itemType = ObjectType::Dog;
    ObjectSort itemSort = ObjectSort::None;
    int level = 0;
    int basePrice = 0;
    int tracksWeight = 0;
    Currency currency = Currency::None;
};

// The data asset "AnimalsBalance".
//
// JSON: { "items": [ { "itemType": "Dog", "itemSort": "Pug", "level": 1, "basePrice": 120,
//                      "tracksWeight": 1, "currency": "Coins" }, ... ] }
// Kinds, sorts and currencies by member name; a row with a bad kind is dropped with a warning.
class AnimalsBalance final : public BalanceTableBase<AnimalBalance> {
  public:
    [[nodiscard]] static AnimalsBalance FromJson(const nlohmann::json& asset);

    [[nodiscard]] const std::vector<AnimalBalance>& Items() const override { return items; }
    void SetItems(std::vector<AnimalBalance> rows) override { items = std::move(rows); }

    // The first row of that kind, sort and level. Without one: none for the animals (Dog, Puppy), a
    // new zero row (currency None) of that kind for any other kind.
    [[nodiscard]] std::optional<AnimalBalance> GetBalance(ObjectType type, ObjectSort sort, int level) const;
    [[nodiscard]] std::optional<AnimalBalance> GetBalance(const SaveSystem::ObjectData& objectData) const;

    // For animals and baskets, the number of catalogue entries of that kind and sort (its levels);
    // 0 for other kinds or without a catalogue.
    [[nodiscard]] static int GetMaxCountOfSort(ObjectType type, ObjectSort sort);

    std::vector<AnimalBalance> items;
};

}  // namespace MetaWorld
