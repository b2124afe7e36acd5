#pragma once

#include <memory>
#include <string>
#include <vector>

#include "farm_map/save/object_data.h"

namespace SaveSystem {

// The saved state of one cell lock.
class AreaLockData : public Record {
  public:
    std::string_view ClassName() const override { return "SaveSystem.AreaLockData"; }
    void Visit(FieldVisitor& visitor) override;

    std::int32_t id = 0;           // the lock's progress id
    std::int32_t spentPoints = 0;  // seed energy paid into the lock so far
    bool isOpen = false;
};

// The saved state of one region.
class RegionData : public ISaveData {
  public:
    [[nodiscard]] const std::string& Guid() const override { return _guid.Text(); }
    void SetGuid(const std::string& guid) override;

    // Read-only and never set by the game: 0 (Trash, BorderCollie), not "none". Kept as read so that
    // a file's values survive a save.
    [[nodiscard]] MetaWorld::ObjectType ItemType() const { return itemType_; }
    [[nodiscard]] MetaWorld::ObjectSort ItemSort() const { return itemSort_; }

    std::string_view ClassName() const override { return "SaveSystem.RegionData"; }
    void Visit(FieldVisitor& visitor) override;

    std::int32_t id = 0;
    bool isOpen = false;
    bool isInClouds = false;
    std::vector<std::shared_ptr<AreaLockData>> areaLockData;  // one per cell of the region, in its order

  private:
    NullableText _guid;  // never given a value by the game
    MetaWorld::ObjectType itemType_ = MetaWorld::ObjectType{};
    MetaWorld::ObjectSort itemSort_ = MetaWorld::ObjectSort{};
};

}  // namespace SaveSystem
