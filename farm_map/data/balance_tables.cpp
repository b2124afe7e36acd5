// The two balance tables: loading and lookups.

#include <algorithm>
#include <stdexcept>

#include "farm_map/data/animals_balance.h"
#include "farm_map/data/asset_reader.h"
#include "farm_map/data/currencies_balance.h"
#include "farm_map/data/scriptable_adapter.h"
#include "farm_map/items/grid_item.h"
#include "farm_map/merge/merge_enum_utility.h"
#include "farm_map/save/additional_data.h"

namespace MetaWorld {
namespace {

// Walks the rows from the front, so with duplicate rows of one kind, sort and level the first wins
// and later ones are never reached. The pointer leads into the vector itself and dies when the
// table changes, which is why the callers below copy the row out at once.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, ObjectType type, ObjectSort sort, int level) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
        return row.itemType == type && row.itemSort == sort && row.level == level;
    });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

AnimalsBalance AnimalsBalance::FromJson(const nlohmann::json& asset) {
    const AssetReader reader("AnimalsBalance");
    AnimalsBalance table;
    for (const nlohmann::json& json : reader.Rows(asset, "items")) {
        AnimalBalance row;
        // Without a readable kind, sort and level a row could not be looked up, so it is left out.
        // The reads after this discard their results: a row with a bad price still enters the
        // table.
        if (!reader.ReadKind(json, row.itemType, row.itemSort, row.level)) {
            continue;
        }
        (void)reader.Read(json, "basePrice", row.basePrice);
        (void)reader.Read(json, "tracksWeight", row.tracksWeight);
        (void)reader.Read(json, "currency", row.currency);
        table.items.push_back(row);
    }
    return table;
}

// The table decides first. Without a row the answer depends on the kind: none for an animal, but
// for other kinds a made-up row with the asked kind, sort and level and the AnimalBalance defaults
// elsewhere. A returned row is therefore no proof that the table lists the item.
std::optional<AnimalBalance> AnimalsBalance::GetBalance(ObjectType type, ObjectSort sort, int level) const {
    if (const AnimalBalance* row = FindRow(Items(), type, sort, level)) {
        return *row;
    }
    if (MergeEnumUtility::IsAnimal(type)) {
        return std::nullopt;
    }
    AnimalBalance zero;
    zero.itemType = type;
    zero.itemSort = sort;
    zero.level = level;
    return zero;
}

std::optional<AnimalBalance> AnimalsBalance::GetBalance(const SaveSystem::ObjectData& objectData) const {
    return GetBalance(objectData.itemType, objectData.itemSort, objectData.level);
}

// Counts entries of the object catalogue, not rows of this table. Level is not compared, so a sort
// listed at levels 1 to 5 gives 5, and a duplicate entry counts again. Gives 0 while no catalogue
// is loaded and for kinds that are neither animals nor animal containers.
int AnimalsBalance::GetMaxCountOfSort(ObjectType type, ObjectSort sort) {
    const MetaGameObjects* catalogue = ScriptableAdapter::MetaGameObjects();
    if (catalogue == nullptr ||
        !(MergeEnumUtility::IsAnimal(type) || MergeEnumUtility::IsAnimalContainer(type))) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(catalogue->objects.begin(), catalogue->objects.end(), [&](const auto& entry) {
            return entry.itemData.itemType == type && entry.itemData.itemSort == sort;
        }));
}

CurrenciesBalance CurrenciesBalance::FromJson(const nlohmann::json& asset) {
    const AssetReader reader("CurrenciesBalance");
    CurrenciesBalance table;
    for (const nlohmann::json& json : reader.Rows(asset, "items")) {
        CurrencyBalance row;
        if (!reader.ReadKind(json, row.itemType, row.itemSort, row.level)) {
            continue;
        }
        (void)reader.Read(json, "currency", row.currency);
        (void)reader.Read(json, "value", row.value);
        // An absent field is normal and leaves the item not for sale at price 0. A field of
        // another type is warned about, and the row is still kept with those defaults.
        if (const auto sell = json.find("sellProperties"); sell != json.end()) {
            if (sell->is_object()) {
                (void)reader.Read(*sell, "isForSell", row.sellProperties.isForSell);
                (void)reader.Read(*sell, "price", row.sellProperties.price);
                (void)reader.Read(*sell, "currency", row.sellProperties.currency);
            } else {
                reader.Warn("sellProperties", *sell);
            }
        }
        table.items.push_back(row);
    }
    return table;
}

std::optional<CurrencyBalance> CurrenciesBalance::GetBalance(ObjectType type, ObjectSort sort, int level,
                                                             bool throwErrorNotFound) const {
    // A row that exists is returned whatever the flag says; the flag matters just for a missing
    // one.
    if (const CurrencyBalance* row = FindRow(Items(), type, sort, level)) {
        return *row;
    }
    if (throwErrorNotFound) {
        throw std::runtime_error("Balance of '" + ToString(type) + "." + ToString(sort) + "." +
                                 std::to_string(level) + "' NOT FOUND!");
    }
    return std::nullopt;
}

std::optional<CurrencyBalance> CurrenciesBalance::GetBalance(const SaveSystem::ObjectData& objectData,
                                                             bool throwErrorNotFound) const {
    return GetBalance(objectData.itemType, objectData.itemSort, objectData.level, throwErrorNotFound);
}

std::optional<CurrencyBalance> CurrenciesBalance::GetBalance(const GridItem& gridItem) {
    if (const CurrenciesBalance* table = ScriptableAdapter::CurrenciesBalance()) {
        // Passing false lets a missing row fall through to the item's own data instead of
        // throwing. A table row wins over that data when both exist.
        if (auto row = table->GetBalance(gridItem.ItemType(), gridItem.ItemSort(), gridItem.Level(), false)) {
            return row;
        }
    }
    if (HasObjectDynamicBalance(gridItem)) {
        return GetObjectDynamicBalance(gridItem);
    }
    return std::nullopt;
}

bool CurrenciesBalance::HasObjectDynamicBalance(const GridItem& gridItem) {
    // Tests that extra data is present, not which type it has. GetObjectDynamicBalance can still
    // give none after a true here.
    return MergeEnumUtility::IsResidueType(gridItem.ItemType()) && gridItem.GetAdditionalData() != nullptr;
}

std::optional<CurrencyBalance> CurrenciesBalance::GetObjectDynamicBalance(const GridItem& gridItem) {
    if (!MergeEnumUtility::IsResidueType(gridItem.ItemType())) {
        return std::nullopt;
    }
    // The cast gives null both for an item without extra data and for data of another type, so one
    // test covers both.
    const auto residue = std::dynamic_pointer_cast<ResidueAdditionalData>(gridItem.GetAdditionalData());
    if (residue == nullptr) {
        return std::nullopt;
    }
    CurrencyBalance row;
    row.itemType = gridItem.ItemType();
    row.itemSort = gridItem.ItemSort();
    row.level = gridItem.Level();
    row.currency = residue->currency;
    row.value = residue->amountOfResidue;
    // Residue carrying 12 gives a row with value 12 that is not for sale at price 0; both currency
    // fields repeat the residue's currency.
    row.sellProperties = {false, 0, residue->currency};
    return row;
}

}  // namespace MetaWorld
