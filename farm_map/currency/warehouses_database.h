#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "farm_map/currency/warehouse.h"
#include "farm_map/save/object_data.h"
#include "farm_map/save/object_type.h"
#include "foundation/kit/scriptable_object_base.h"

namespace Warehouses {

// A warehouse's name and its new capacity.
using ChangedSize = engine::Event<WarehouseNames, int>;

// The coin and wood capacities: one record per warehouse, each following the warehouse buildings of
// its kind on the map. A persisted data asset, saved after every create, remove and merge; reached
// through the data-asset store (PersistableSO::Instance()->warehousesDatabase).
class WarehousesDatabase final : public Kestrin::ScriptableObjectBase {
  public:
    static constexpr const char* AssetName = "WarehousesDatabase";
    static constexpr const char* ResourcePath = "Databases/WarehousesDatabase";

    WarehousesDatabase() : ScriptableObjectBase(AssetName) {}

    // The database with its editor data (records and level values) from the resources; an empty one,
    // logged, when the resource is missing or unreadable.
    [[nodiscard]] static std::unique_ptr<WarehousesDatabase> LoadAsset();

    // --- Records
    // Appends a record whose id is the current count.
    void Add();
    // Drops every record.
    void Clear();
    // That record back to 100; raises OnChangedSize, does not save.
    void Clear(Warehouse& warehouse);
    // Every record back to 100, in list order; does not save.
    void ClearAll();
    // The first record of that name, or null. Valid until the records change.
    [[nodiscard]] Warehouse* GetWarehouse(WarehouseNames name);
    // The record of a warehouse named by its member name ("CoinsWarehouse"), or null.
    [[nodiscard]] Warehouse* GetWarehouse(std::string_view name);
    // The warehouse of a map item kind of the same name; nothing for the kinds that are no warehouse.
    [[nodiscard]] static std::optional<WarehouseNames> ObjectTypeToWarehouseNames(MetaWorld::ObjectType kind);

    // --- The buildings on the map. Each logs its call; without the record only the log line. Raise
    // OnChangedSize with the new capacity, then save.
    void Create(WarehouseNames name, int level);
    void Create(MetaWorld::ObjectType kind, int level);
    void Remove(WarehouseNames name, int level);
    void Remove(MetaWorld::ObjectType kind, int level);
    // Three buildings of `level` became one of the next.
    void Merge(WarehouseNames name, int level);
    // A building of `level` came from a merge (the merged ones removed themselves): adds its value.
    void Merge(MetaWorld::ObjectType kind, int level);
    // Sets every capacity to 100 plus the values of the warehouse buildings among `mapItems` (the saved
    // map), so that the capacities match the map the farm restores even when the game ended between a
    // change of capacity and the next save of the map. Raises OnChangedSize for each capacity that
    // changed and saves when any did.
    void Rebuild(std::span<const std::shared_ptr<SaveSystem::ISaveData>> mapItems);

    // --- Queries
    // The capacity of currency + "Warehouse" ("Coins": CoinsWarehouse); 0 without such a record.
    [[nodiscard]] int WarehouseMaxValue(std::string_view currency);
    // How much of `amount` still fits under the currency's capacity: `amount` when all of it does,
    // else what is left of the capacity; -1 when nothing fits; 1 when the currency has no warehouse.
    [[nodiscard]] int CheckIsFull(std::string_view currency, int amount);

    // After a capacity changed: the warehouse and its new capacity. Raised before the asset is saved.
    static engine::EventView<WarehouseNames, int> OnChangedSize() { return onChangedSize().View(); }

    std::vector<Warehouse> warehouses;

  protected:
    [[nodiscard]] nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::json& json) override;

  private:
    static ChangedSize& onChangedSize();
    // Logs "<what>: <name> -> <level>", then applies `change` to the record if there is one.
    template <class Change>
    void Changed(const char* what, WarehouseNames name, int level, Change change);
};

}  // namespace Warehouses
