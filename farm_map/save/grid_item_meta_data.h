#pragma once

#include <memory>

#include "farm_map/save/object_data.h"

namespace SaveSystem {

// A kind's history record.
class IObjectMetaData : public Record {};

// The history of one kind (type, sort and level). The entry in GameData::ObjectMetaData and the
// metaData of the items of that kind are one object.
class GridItemMetaData : public IObjectMetaData {
  public:
    std::string_view ClassName() const override { return "SaveSystem.GridItemMetaData"; }
    void Visit(FieldVisitor& visitor) override;

    std::shared_ptr<ObjectData> objectData;  // the kind: type, sort, level
    bool wasInHistory = false;               // an item of this kind has stood on the map
    bool isUnlockedInCatalog = false;        // the collection catalogue has unlocked the kind
};

}  // namespace SaveSystem
