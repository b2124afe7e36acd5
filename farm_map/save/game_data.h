#pragma once

#include <memory>
#include <vector>

#include "farm_map/save/grid_item_meta_data.h"
#include "farm_map/save/object_data.h"

namespace SaveSystem {

// The root of the save game. Every list is there from the start (a file without one reads as an
// empty list) and each accessor returns the same list object every time.
class GameData : public Record {
  public:
    using MetaList = std::vector<std::shared_ptr<IObjectMetaData>>;
    using DataList = std::vector<std::shared_ptr<ISaveData>>;

    [[nodiscard]] MetaList& ObjectMetaData() { return _objectMetaData; }
    [[nodiscard]] DataList& TaskContexts() { return _taskContexts; }
    [[nodiscard]] DataList& AreaItemsData() { return areaItemsData; }
    [[nodiscard]] DataList& DynamicItemsData() { return dynamicItemsData; }
    [[nodiscard]] DataList& MapItemsData() { return mapItemsData; }
    [[nodiscard]] const MetaList& ObjectMetaData() const { return _objectMetaData; }
    [[nodiscard]] const DataList& TaskContexts() const { return _taskContexts; }
    [[nodiscard]] const DataList& AreaItemsData() const { return areaItemsData; }
    [[nodiscard]] const DataList& DynamicItemsData() const { return dynamicItemsData; }
    [[nodiscard]] const DataList& MapItemsData() const { return mapItemsData; }

    void SetObjectMetaData(MetaList list) { _objectMetaData = std::move(list); }
    void SetTaskContexts(DataList list) { _taskContexts = std::move(list); }
    void SetAreaItemsData(DataList list) { areaItemsData = std::move(list); }
    void SetDynamicItemsData(DataList list) { dynamicItemsData = std::move(list); }
    void SetMapItemsData(DataList list) { mapItemsData = std::move(list); }

    std::string_view ClassName() const override { return "SaveSystem.GameData"; }
    void Visit(FieldVisitor& visitor) override;

  private:
    MetaList _objectMetaData;   // one GridItemMetaData per kind ever seen
    DataList _taskContexts;     // one record per task slot
    DataList areaItemsData;     // one AreaItemData (or derived) per map item
    DataList dynamicItemsData;  // one DogData per dog
    DataList mapItemsData;      // one RegionData per region
};

}  // namespace SaveSystem
